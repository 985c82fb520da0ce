// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy per settings file, with the real program under Xvfb and
// a window manager: a second start shows the first copy's window and ends
// with 0; after the first copy is killed (-9) the next start runs; another
// settings file is another copy.
#include "tests/support/program_home.h"
#include "tests/support/x11_session.h"

#include <QFileInfo>
#include <QProcess>
#include <QTest>

#include <csignal>
#include <memory>

using namespace morrowtone::test;

namespace {

// The top-level window of a running copy (named Morrowtone, with its pid).
quint64 windowOf(const QProcess &program)
{
    const auto out
        = xTool(QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--all"), QStringLiteral("--pid"),
                 QString::number(program.processId()), QStringLiteral("--name"), QStringLiteral("^Morrowtone$")});
    return out.value_or(QString()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).value(0).toULongLong();
}

} // namespace

class TestInstancesXvfb : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY2(startWindowManager(windowManager_), "openbox did not start");
        QVERIFY(home_.isValid());
    }

    void secondStartShowsTheFirst()
    {
        const QString settings = home_.filePath(QStringLiteral("alarms.txt"));
        auto first = start({QStringLiteral("--hidden"), QStringLiteral("--settings"), settings});
        // Up and running: its settings written, its window minimised.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(settings), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(*first) != 0, 20000);
        const quint64 window = windowOf(*first);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Iconic"), 10000);
        // The desktop entry's StartupWMClass names this class.
        QVERIFY2(wmClass(window).endsWith(QStringLiteral("\"morrowtone\", \"morrowtone\"")),
                 qPrintable(wmClass(window)));

        auto second = start({QStringLiteral("--settings"), settings});
        QVERIFY(second->waitForFinished(20000));
        QCOMPARE(second->exitStatus(), QProcess::NormalExit);
        QCOMPARE(second->exitCode(), 0);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(window), QStringLiteral("Normal"), 10000);
        QCOMPARE(first->state(), QProcess::Running);

        // Killed outright, the first copy leaves its lock file and socket
        // behind; the next start runs all the same.
        ::kill(static_cast<pid_t>(first->processId()), SIGKILL);
        QVERIFY(first->waitForFinished(10000));
        auto third = start({QStringLiteral("--settings"), settings});
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(*third) != 0, 20000);
        QTRY_COMPARE_WITH_TIMEOUT(wmState(windowOf(*third)), QStringLiteral("Normal"), 10000);

        // Another settings file: another copy.
        const QString otherSettings = home_.filePath(QStringLiteral("other.txt"));
        auto fourth = start({QStringLiteral("--settings"), otherSettings});
        QTRY_VERIFY_WITH_TIMEOUT(windowOf(*fourth) != 0, 20000);
        QCOMPARE(third->state(), QProcess::Running);

        for (QProcess *program : {third.get(), fourth.get()}) {
            program->terminate();
            QVERIFY(program->waitForFinished(20000));
            QCOMPARE(program->exitStatus(), QProcess::NormalExit);
            QCOMPARE(program->exitCode(), 0);
        }
    }

private:
    std::unique_ptr<QProcess> start(const QStringList &arguments)
    {
        ProgramSession session;
        session.platform = QStringLiteral("xcb");
        session.display = qEnvironmentVariable("DISPLAY");
        auto program = std::make_unique<QProcess>();
        program->setProcessEnvironment(home_.environment(session));
        program->setProcessChannelMode(QProcess::ForwardedChannels);
        program->start(QStringLiteral(MORROWTONE_PROGRAM), arguments);
        return program;
    }

    XHelper windowManager_;
    ProgramHome home_;
};

QTEST_MAIN(TestInstancesXvfb)
#include "test_instances_xvfb.moc"
