// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/signal_watcher.h"

#include <QSignalSpy>
#include <QTest>

#include <csignal>

using namespace morrowtone;

namespace {

// Counts calls to earlierHandler; volatile sig_atomic_t is the type a signal handler may write,
// and previousHandlersComeBack resets it before raising.
volatile sig_atomic_t g_earlierHandlerCalls = 0;
extern "C" void earlierHandler(int) { g_earlierHandlerCalls = g_earlierHandlerCalls + 1; }

} // namespace

class TestSignalWatcher : public QObject {
    Q_OBJECT

private slots:
    void signalBecomesQtSignal_data();
    void signalBecomesQtSignal();
    void burstOfSignalsIsDeliveredInOrder();
    void previousHandlersComeBack();
    void secondInstanceStaysInactive();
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

    // std::raise runs the handler before it returns, so an empty spy right after shows that the Qt
    // signal is emitted later, from the event loop.
    QCOMPARE(std::raise(signalNumber), 0);
    // Delivered through the event loop, not from inside the handler.
    QCOMPARE(spy.count(), 0);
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
    // SIGTERM is sent twice, so repeats must each arrive rather than merge, in the order raised.
    const QList<int> sent{SIGHUP, SIGTERM, SIGINT, SIGTERM};
    for (int s : sent)
        QCOMPARE(std::raise(s), 0);
    QTRY_COMPARE(spy.count(), int(sent.size()));
    QList<int> received;
    for (const QList<QVariant> &args : spy)
        received << args.at(0).toInt();
    QCOMPARE(received, sent);
}

void TestSignalWatcher::previousHandlersComeBack()
{
    // Puts earlierHandler on all three watched signals first, keeping the previous actions in
    // saved so the test's end can put them back.
    struct sigaction earlier = {};
    earlier.sa_handler = earlierHandler;
    sigemptyset(&earlier.sa_mask);
    struct sigaction saved[3];
    const int watched[3] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 3; ++i)
        QCOMPARE(sigaction(watched[i], &earlier, &saved[i]), 0);

    {
        // While this watcher lives, it holds all three signals with SA_RESTART; leaving the block
        // destroys it, which must reinstall earlierHandler.
        SignalWatcher watcher;
        for (int s : watched) {
            struct sigaction current = {};
            QCOMPARE(sigaction(s, nullptr, &current), 0);
            QVERIFY(current.sa_handler != earlierHandler);
            QVERIFY(current.sa_flags & SA_RESTART); // interrupted system calls resume
        }
    }

    g_earlierHandlerCalls = 0;
    for (int s : watched)
        QCOMPARE(std::raise(s), 0);
    // Three raises, one for each signal, give three calls only if every signal went back to
    // earlierHandler.
    QCOMPARE(int(g_earlierHandlerCalls), 3);

    for (int i = 0; i < 3; ++i)
        sigaction(watched[i], &saved[i], nullptr);
}

void TestSignalWatcher::secondInstanceStaysInactive()
{
    SignalWatcher first;
    QSignalSpy firstSpy(&first, &SignalWatcher::terminationRequested);
    {
        // The test fails if this warning is not printed when the second watcher is built.
        QTest::ignoreMessage(QtWarningMsg, "SignalWatcher: another instance is already active");
        SignalWatcher second;
        QVERIFY(!second.isActive());
    }
    // The second one's end must not have undone the first one's handlers.
    QCOMPARE(std::raise(SIGTERM), 0);
    // Waits up to five seconds for the first watcher to turn SIGTERM into its Qt signal.
    QVERIFY(firstSpy.wait(5000));
    QCOMPARE(firstSpy.takeFirst().at(0).toInt(), SIGTERM);
}

QTEST_GUILESS_MAIN(TestSignalWatcher)
#include "test_signal_watcher.moc"
