// SPDX-License-Identifier: GPL-3.0-or-later
// The wall-clock timer on a real timerfd: it fires once the wall clock
// reaches its second and never before it, at once for a second gone by, and
// not at all once disarmed or replaced. (A clock set cannot be played here
// without changing the machine's clock.)
#include "desktop/timerfd_wall_clock_timer.h"

#include <QSignalSpy>
#include <QTest>

#include <ctime>

using namespace morrowtone;

namespace {

// The wall clock, to the nanosecond, as the kernel's timer reads it.
timespec wallClock()
{
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now;
}

} // namespace

class TestTimerfdWallClockTimer : public QObject {
    Q_OBJECT
private slots:
    void firesAtItsSecond()
    {
        TimerfdWallClockTimer timer;
        QVERIFY2(timer.isValid(), qPrintable(timer.errorString()));
        QSignalSpy fired(&timer, &WallClockTimer::fired);
        QSignalSpy set(&timer, &WallClockTimer::clockSet);
        const std::int64_t second = wallClock().tv_sec + 1;
        timer.fireAt(second);
        timespec at{};
        connect(&timer, &WallClockTimer::fired, this, [&] { at = wallClock(); });
        QVERIFY(fired.wait(10000));
        QVERIFY(at.tv_sec >= second); // never before its second
        QCOMPARE(fired.size(), 1);
        QCOMPARE(set.size(), 0);
    }

    void passedSecondFiresAtOnce()
    {
        TimerfdWallClockTimer timer;
        QSignalSpy fired(&timer, &WallClockTimer::fired);
        timer.fireAt(wallClock().tv_sec - 3600);
        QVERIFY(fired.wait(10000));
    }

    // Disarmed, or aimed elsewhere, it does not fire for the old second.
    void disarmedOrReplacedStaysQuiet_data()
    {
        QTest::addColumn<bool>("replace");
        QTest::newRow("disarmed") << false;
        QTest::newRow("aimed an hour on") << true;
    }
    void disarmedOrReplacedStaysQuiet()
    {
        QFETCH(bool, replace);
        TimerfdWallClockTimer timer;
        QSignalSpy fired(&timer, &WallClockTimer::fired);
        const std::int64_t second = wallClock().tv_sec + 1;
        timer.fireAt(second);
        timer.fireAt(replace ? std::optional<std::int64_t>(second + 3600) : std::nullopt);
        // Well past the old second, then a little more for the event loop.
        while (wallClock().tv_sec <= second + 1)
            QTest::qWait(100);
        QTest::qWait(100);
        QCOMPARE(fired.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestTimerfdWallClockTimer)
#include "test_timerfd_wall_clock_timer.moc"
