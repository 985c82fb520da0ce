// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/signal_watcher.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// The process environment, copied into the spawned program's environment below with one variable
// replaced.
extern char **environ;

using namespace morrowtone;

namespace {

// volatile sig_atomic_t is the type a signal handler may write and ordinary code then read; it
// counts signals reaching the handler installed before the watcher.
volatile sig_atomic_t g_earlierHandlerCalls = 0;
// C linkage, as the handler function given to sigaction expects.
extern "C" void earlierHandler(int) { g_earlierHandlerCalls = g_earlierHandlerCalls + 1; }

} // namespace

// Each slot creates its own SignalWatcher; raise() runs any installed handler before returning, so
// checks right after it see the handler's effects but not the Qt signal, which needs the event
// loop.
class TestSignalWatcher : public QObject {
    Q_OBJECT

private slots:
    void signalBecomesQtSignal_data();
    void signalBecomesQtSignal();
    void burstOfSignalsIsDeliveredInOrder();
    void previousHandlersComeBack();
    void secondInstanceStaysInactive();
    void ignoredOnceGone();
    void programExitsCleanlyUnderABurst_data();
    void programExitsCleanlyUnderABurst();
};

void TestSignalWatcher::signalBecomesQtSignal_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

void TestSignalWatcher::signalBecomesQtSignal()
{
    QFETCH(int, signalNumber);
    SignalWatcher watcher;
    QVERIFY(watcher.isActive());
    QSignalSpy spy(&watcher, &SignalWatcher::terminationRequested);

    QCOMPARE(std::raise(signalNumber), 0);
    // Delivered through the event loop, not from inside the handler.
    QCOMPARE(spy.count(), 0);
    // spy.wait runs the event loop, where the watcher turns the caught signal into
    // terminationRequested carrying the signal number.
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.takeFirst().at(0).toInt(), signalNumber);
    // Still alive, and nothing more arrives.
    QTest::qWait(50);
    QCOMPARE(spy.count(), 0);
}

void TestSignalWatcher::burstOfSignalsIsDeliveredInOrder()
{
    SignalWatcher watcher;
    QSignalSpy spy(&watcher, &SignalWatcher::terminationRequested);
    // SIGTERM appears twice to show a repeated signal is not merged with the first; all four are
    // raised before the event loop runs, yet four emissions must arrive in raising order.
    const QList<int> sent{SIGHUP, SIGTERM, SIGINT, SIGTERM};
    for (int s : sent)
        QCOMPARE(std::raise(s), 0);
    // QTRY_COMPARE keeps processing events until the count matches or its timeout passes.
    QTRY_COMPARE(spy.count(), int(sent.size()));
    QList<int> received;
    for (const QList<QVariant> &args : spy)
        received << args.at(0).toInt();
    QCOMPARE(received, sent);
}

void TestSignalWatcher::previousHandlersComeBack()
{
    // A plain handler is installed and the prior dispositions saved, so the test can check the
    // watcher replaces it while alive and restores it once destroyed.
    struct sigaction earlier = {};
    earlier.sa_handler = earlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved[3];
    const int watched[3] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sigaction(watched[i], &earlier, &saved[i]), 0);

    {
        SignalWatcher watcher;
        for (int s : watched) {
            struct sigaction current = {};
            QCOMPARE(sigaction(s, nullptr, &current), 0);
            QVERIFY(current.sa_handler != earlierHandler);
            // SA_RESTART must be set so interrupted system calls are resumed rather than failing.
            QVERIFY(current.sa_flags & SA_RESTART); // interrupted system calls resume
        }
    }

    // After the watcher is gone, each of the three signals must reach earlierHandler once, a count
    // of 3.
    g_earlierHandlerCalls = 0;
    for (int s : watched)
        QCOMPARE(std::raise(s), 0);
    QCOMPARE(int(g_earlierHandlerCalls), 3);

    // Restoring the dispositions saved before the test leaves later tests unaffected.
    for (int i = 0; i < 3; ++i)
        sigaction(watched[i], &saved[i], nullptr);
}

void TestSignalWatcher::secondInstanceStaysInactive()
{
    SignalWatcher first;
    QSignalSpy firstSpy(&first, &SignalWatcher::terminationRequested);
    {
        // ignoreMessage both hides the warning and makes the test fail if it is not printed.
        QTest::ignoreMessage(QtWarningMsg, "SignalWatcher: another instance is already active");
        SignalWatcher second;
        QVERIFY(!second.isActive());
    }
    // The second one's end must not have undone the first one's handlers.
    QCOMPARE(std::raise(SIGTERM), 0);
    QVERIFY(firstSpy.wait(5000));
    QCOMPARE(firstSpy.takeFirst().at(0).toInt(), SIGTERM);
}

void TestSignalWatcher::ignoredOnceGone()
{
    struct sigaction saved[3];
    const int watched[3] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sigaction(watched[i], nullptr, &saved[i]), 0);
    {
        // Afterwards::Ignore sets the three signals to SIG_IGN when the watcher is destroyed,
        // instead of restoring earlier handlers, so raising them afterwards does nothing.
        SignalWatcher watcher(SignalWatcher::Afterwards::Ignore);
        QVERIFY(watcher.isActive());
    }
    for (int s : watched) {
        struct sigaction current = {};
        QCOMPARE(sigaction(s, nullptr, &current), 0);
        QVERIFY(current.sa_handler == SIG_IGN);
        QCOMPARE(std::raise(s), 0); // and the test lives on
    }
    for (int i = 0; i < 3; ++i)
        sigaction(watched[i], &saved[i], nullptr);
}

void TestSignalWatcher::programExitsCleanlyUnderABurst_data()
{
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGHUP") << SIGHUP;
    QTest::newRow("SIGINT") << SIGINT;
}

// The program itself, sent the signal over and over from the moment its
// window is up until it has exited, runs its whole shutdown and exits 0.
// (Its start-up also removes what a killed save left beside the settings.)
void TestSignalWatcher::programExitsCleanlyUnderABurst()
{
    QFETCH(int, signalNumber);
    // The program and blank.wav are expected in the same folder as the test executable.
    const QString built = QCoreApplication::applicationDirPath();
    QVERIFY2(QFile::exists(built + "/morrowtone"), "the program is built beside the tests");
    // Three rounds per signal, since how signals interleave with shutdown varies from run to run.
    for (int round = 0; round < 3; ++round) {
        // A copy of its own, so its settings file lands in a folder of the test.
        QTemporaryDir dir;
        const QString program = dir.filePath("morrowtone");
        QVERIFY(QFile::copy(built + "/morrowtone", program));
        QVERIFY(QFile::copy(built + "/blank.wav", dir.filePath("blank.wav")));
        QVERIFY(QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner));
        // A leftover file beside the settings, whose content is no complete settings file, must be
        // gone once the program has run.
        QFile leftover(dir.filePath("settings.txt.new-k1ll3d"));
        QVERIFY(leftover.open(QIODevice::WriteOnly) && leftover.write("1\r\n1\r") > 0);
        leftover.close();

        // The program's output goes to /dev/null so it does not mix into the test log.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const QByteArray path = QFile::encodeName(program);
        char *argv[] = {const_cast<char *>(path.constData()), nullptr};
        // Qt's offscreen platform, wherever the test itself runs.
        QList<QByteArray> variables{"QT_QPA_PLATFORM=offscreen"};
        // Any QT_QPA_PLATFORM the test inherited is dropped, so the offscreen setting is the only
        // one.
        for (char **v = environ; *v; ++v) {
            if (!QByteArray(*v).startsWith("QT_QPA_PLATFORM="))
                variables << QByteArray(*v);
        }
        // env points into the buffers held by variables, which must outlive posix_spawn; the array
        // ends with a null pointer as the environment format requires.
        QList<char *> env;
        for (QByteArray &v : variables)
            env << v.data();
        env << nullptr;
        pid_t pid = 0;
        QCOMPARE(posix_spawn(&pid, path.constData(), &actions, nullptr, argv, env.data()), 0);
        posix_spawn_file_actions_destroy(&actions);

        // Up once it has written its default settings.
        int status = 0;
        // One 30-second deadline covers start-up and the burst together.
        QDeadlineTimer deadline(30000);
        while (!QFile::exists(dir.filePath("settings.txt")) && !deadline.hasExpired()) {
            // With WNOHANG, waitpid returns 0 only while the program is still running.
            QVERIFY2(waitpid(pid, &status, WNOHANG) == 0, "the program ended before its window was up");
            QTest::qSleep(10);
        }
        QVERIFY(!deadline.hasExpired());

        // A signal goes out every 100 microseconds until waitpid reports the program ended, so
        // they keep arriving through its shutdown; sent is reported if it fails.
        int sent = 0;
        while (waitpid(pid, &status, WNOHANG) == 0 && !deadline.hasExpired()) {
            kill(pid, signalNumber);
            ++sent;
            usleep(100);
        }
        // A program still running at the deadline is killed and reaped so it does not outlive the
        // test.
        if (deadline.hasExpired()) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            QFAIL("the program did not exit");
        }
        // Ending by a signal instead of exiting fails, naming that signal and how many were sent.
        QVERIFY2(WIFEXITED(status),
                 qPrintable(QStringLiteral("killed by signal %1 after %2 signals")
                                .arg(WIFSIGNALED(status) ? WTERMSIG(status) : 0)
                                .arg(sent)));
        QCOMPARE(WEXITSTATUS(status), 0);
        QVERIFY(!leftover.exists());
        // AutoSave is on in the default settings: the shutdown saved them whole.
        QFile saved(dir.filePath("settings.txt"));
        QVERIFY(saved.open(QIODevice::ReadOnly));
        // Counting CRLF line ends checks the settings file was saved complete, not cut short by
        // the shutdown.
        QCOMPARE(saved.readAll().count("\r\n"), 73);
    }
}

// Runs the tests under a QCoreApplication with no GUI.
QTEST_GUILESS_MAIN(TestSignalWatcher)
#include "test_signal_watcher.moc"
