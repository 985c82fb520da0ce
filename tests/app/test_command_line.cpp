// SPDX-License-Identifier: GPL-3.0-or-later
// The program's command line, run as a process with no display and no sound
// server: --help and --version answer, anything unknown fails with the
// usage and opens no window.
#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("inStdout");
        QTest::addColumn<QStringList>("inStderr");

        const QStringList usage = {"Usage: ", "--settings <file>", "--hidden", "--version", "--help"};
        const QString version = QStringLiteral("Morrowtone " MORROWTONE_VERSION "\n");
        QTest::newRow("--version") << QStringList{"--version"} << 0 << QStringList{version} << QStringList{};
        QTest::newRow("-v") << QStringList{"-v"} << 0 << QStringList{version} << QStringList{};
        QTest::newRow("--help") << QStringList{"--help"} << 0 << usage << QStringList{};
        QTest::newRow("-h with other options") << QStringList{"--hidden", "-h"} << 0 << usage << QStringList{};
        QTest::newRow("unknown option") << QStringList{"--bogus"} << 2 << QStringList{}
                                        << QStringList{"morrowtone: Unknown option 'bogus'."} + usage;
        QTest::newRow("--settings without a file") << QStringList{"--settings"} << 2 << QStringList{}
                                                   << QStringList{"Missing value after '--settings'."} + usage;
        QTest::newRow("--settings twice") << QStringList{"--settings", "a", "--settings", "b"} << 2 << QStringList{}
                                          << QStringList{"--settings given more than once."} + usage;
        QTest::newRow("an argument") << QStringList{"alarms.txt"} << 2 << QStringList{}
                                     << QStringList{"Unexpected argument 'alarms.txt'."} + usage;
    }
    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QStringList, inStdout);
        QFETCH(QStringList, inStderr);

        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "PULSE_SERVER"})
            environment.remove(QString::fromLatin1(name));
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(MORROWTONE_PROGRAM), arguments);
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
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
