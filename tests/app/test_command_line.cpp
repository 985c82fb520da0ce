// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a process with no display and no sound
// server: --help and --version answer, anything unknown fails with the
// usage and opens no window; the help speaks the user's language. A start
// that would open the window, with no display to open it on, says so in one
// line and ends with 1.
#include "tests/support/program_home.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

// Runs the built program as a child process in a controlled environment and checks its exit code
// and which stream each text goes to.
class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("inStdout");
        QTest::addColumn<QStringList>("inStderr");

        // Each entry is a fragment that must appear somewhere in the output, not the whole text.
        // The usage is expected on stdout for help and on stderr after every error.
        const QStringList usage
            = {"Usage: ", "--settings <file>", "--hidden", "--stop-alarm", "--snooze", "--version", "--help"};
        // The expected first line of --version, fixed at compile time from MORROWTONE_VERSION.
        const QString version = QStringLiteral("Morrowtone " MORROWTONE_VERSION "\n");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{version} << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringList{version} << QStringList{};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QStringList{};
        // -h takes precedence over --hidden: help is printed and the exit code is 0, so no start
        // is attempted.
        QTest::newRow("-h with other options") << QStringList{"--hidden", "-h"} << 0 << usage << QStringList{};
        // Usage errors end with 2, which keeps them apart from 1, the exit code for a start that
        // cannot open its window.
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QStringList{}
                                        << QStringList{"morrowtone: Unknown option 'bogus'."} + usage;
        QTest::newRow("--settings without a file") << QStringList{"--settings"} << 2 << QStringList{}
                                                   << QStringList{"Missing value after '--settings'."} + usage;
        QTest::newRow("--settings twice") << QStringList{"--settings", "a", "--settings", "b"} << 2 << QStringList{}
                                          << QStringList{"--settings given more than once."} + usage;
        QTest::newRow("an argument") << QStringList{"alarms.txt"} << 2 << QStringList{}
                                     << QStringList{"Unexpected argument 'alarms.txt'."} + usage;
        QTest::newRow("--stop-alarm and --snooze")
            << QStringList{"--stop-alarm", "--snooze"} << 2 << QStringList{}
            << QStringList{"--stop-alarm and --snooze cannot be given together."} + usage;
        QTest::newRow("--hidden and --stop-alarm")
            << QStringList{"--hidden", "--stop-alarm"} << 2 << QStringList{}
            << QStringList{"--hidden and --stop-alarm cannot be given together."} + usage;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, inStdout);
        QFETCH(QStringList, inStderr);

        QProcess program;
        // With no settings: no display, no sound server and LANG=C.UTF-8, so messages come in
        // English and no window could open.
        program.setProcessEnvironment(environmentFor({}));
        program.start(QStringLiteral(MORROWTONE_PROGRAM), arguments);
        // A start that hung waiting for a display fails here after 30 s instead of blocking the
        // run.
        QVERIFY(program.waitForFinished(30000));
        const QString out = QString::fromLocal8Bit(program.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(program.readAllStandardError());

        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        for (const QString &text : inStdout)
            QVERIFY2(out.contains(text), qPrintable(out));
        for (const QString &text : inStderr)
            QVERIFY2(err.contains(text), qPrintable(err));
        // Each answer goes to one stream only.
        QVERIFY2(inStdout.isEmpty() == out.isEmpty(), qPrintable(out));
        QVERIFY2(inStderr.isEmpty() == err.isEmpty(), qPrintable(err));
    }

    // The language comes from LANGUAGE, LC_ALL, LC_MESSAGES and LANG: the
    // program's own texts and Qt's ("Usage:") both.
    void language_data()
    {
        QTest::addColumn<QStringList>("environment");
        QTest::addColumn<QStringList>("inStdout");
        const QStringList german = {"Aufruf: ", "Morrowtone, ein Wecker für die ganze Woche.", "--settings <file>"};
        const QStringList english = {"Usage: ", "Morrowtone, a weekly alarm clock."};
        QTest::newRow("LANG") << QStringList{"LANG=de_DE.UTF-8"} << german;
        // A variant without a file of its own takes its language's; Chinese
        // its script's; Portuguese other than Brazil's has none yet.
        QTest::newRow("de_AT: de") << QStringList{"LANG=de_AT.UTF-8"} << german;
        QTest::newRow("fr_CA: fr") << QStringList{"LANG=fr_CA.UTF-8"}
                                   << QStringList{"Morrowtone, un réveil pour toute la semaine."};
        QTest::newRow("es_MX: es") << QStringList{"LANG=es_MX.UTF-8"}
                                   << QStringList{"Morrowtone, un despertador para toda la semana."};
        QTest::newRow("zh_HK: zh_TW") << QStringList{"LANG=zh_HK.UTF-8"}
                                      << QStringList{"Morrowtone，按星期設定的鬧鐘。"};
        QTest::newRow("zh_SG: zh_CN") << QStringList{"LANG=zh_SG.UTF-8"}
                                      << QStringList{"Morrowtone，按星期设置的闹钟。"};
        QTest::newRow("pt_PT: English") << QStringList{"LANG=pt_PT.UTF-8"} << english;
        // Listing plain pt after pt_PT still gives English; the test expects pt not to fall back
        // to pt_BR.
        QTest::newRow("pt_PT, then pt: English") << QStringList{"LANG=pt_PT.UTF-8", "LANGUAGE=pt_PT:pt"} << english;
        QTest::newRow("pt_BR, then pt: pt_BR") << QStringList{"LANG=pt_BR.UTF-8", "LANGUAGE=pt_BR:pt"}
                                               << QStringList{"Morrowtone, um despertador para a semana inteira."};
        QTest::newRow("LC_MESSAGES over LANG") << QStringList{"LANG=en_US.UTF-8", "LC_MESSAGES=de_DE.UTF-8"} << german;
        // LANGUAGE outranks LANG, and Qt's own "Usage:" is translated too ("Uso: ").
        QTest::newRow("LANGUAGE over LANG")
            << QStringList{"LANG=en_US.UTF-8", "LANGUAGE=pt_BR"}
            << QStringList{"Uso: ", "Morrowtone, um despertador para a semana inteira."};
        // el has no translation, so it is skipped and the next LANGUAGE entry, zh_CN, is used.
        QTest::newRow("LANGUAGE, a language without a translation first")
            << QStringList{"LANG=C.UTF-8", "LANGUAGE=el:zh_CN"} << QStringList{"Morrowtone，按星期设置的闹钟。"};
        // en listed first in LANGUAGE ends the search, even though de, listed next and set in
        // LANG, has a translation.
        QTest::newRow("English listed first") << QStringList{"LANG=de_DE.UTF-8", "LANGUAGE=en:de"} << english;
        // Plain C with no other language variable gives the untranslated English texts.
        QTest::newRow("C") << QStringList{"LANG=C"} << english;
    }
    void language()
    {
        QFETCH(QStringList, environment);
        QFETCH(QStringList, inStdout);
        QProcess program;
        program.setProcessEnvironment(environmentFor(environment));
        program.start(QStringLiteral(MORROWTONE_PROGRAM), {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(30000));
        // Decoded as UTF-8 whatever the row's locale, so the German, Chinese and other fragments
        // compare correctly.
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QCOMPARE(program.exitCode(), 0);
        for (const QString &text : inStdout)
            QVERIFY2(out.contains(text), qPrintable(out));
    }

    void noDisplay_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("X11") << "xcb" << QStringList{};
        QTest::newRow("X11, --hidden") << "xcb" << QStringList{"--hidden"};
        QTest::newRow("Wayland") << "wayland" << QStringList{};
        QTest::newRow("Wayland, --hidden") << "wayland" << QStringList{"--hidden"};
    }
    void noDisplay()
    {
        QFETCH(QString, platform);
        QFETCH(QStringList, arguments);
        // The home must be valid before start() is used; the test cannot go on without it.
        morrowtone::test::ProgramHome home;
        QVERIFY(home.isValid());
        morrowtone::test::ProgramSession session;
        // Only the platform is set on the session; with no display to reach, the child is expected
        // to exit with 1 before writing anything to stdout.
        session.platform = platform;
        const auto program = home.start(QStringLiteral(MORROWTONE_PROGRAM), arguments, session);
        QVERIFY(program->waitForFinished(30000));
        QCOMPARE(program->exitStatus(), QProcess::NormalExit);
        QCOMPARE(program->exitCode(), 1);
        // The whole of stderr is compared exactly, so any extra line from the program or from Qt
        // fails the row.
        QCOMPARE(QString::fromLocal8Bit(program->readAllStandardError()),
                 QStringLiteral("morrowtone: Cannot open the window: no display can be reached (see DISPLAY and "
                                "WAYLAND_DISPLAY).\n"));
        QCOMPARE(program->readAllStandardOutput(), QByteArray());
    }

private:
    // No display, no sound server; US English in UTF-8 unless `settings`
    // ("NAME=value") say otherwise.
    static QProcessEnvironment environmentFor(const QStringList &settings)
    {
        // Starts from the test's own environment so variables like PATH reach the child, then
        // drops those that could point at a real display, sound server or language.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name :
             {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PULSE_SERVER", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
            environment.remove(QString::fromLatin1(name));
        // LANG is always reset so the host's language never leaks into a row; the settings below
        // may override it.
        environment.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        for (const QString &setting : settings)
            environment.insert(setting.section(u'=', 0, 0), setting.section(u'=', 1));
        return environment;
    }
};

// The test itself needs no GUI; only the child program tries to open a window.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
