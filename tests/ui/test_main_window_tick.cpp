// SPDX-License-Identifier: GPL-3.0-or-later
// tickTimer on the wall clock: a tick at every whole second while the window is
// seen; while it is hidden, only at the next alarm, aimed anew by edits,
// snoozes, clock sets and showing the window again. The test plays the
// kernel through the fake wall-clock timer.
#include "monday_alarm.h"
#include "window_rig.h"

#include "ui/tick_timer.h"
#include "ui/time_box.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QString kBell = QStringLiteral("wave loop /sounds/bell.wav");
constexpr std::int64_t kWeek = 7 * 24 * 3600;

// Monday's alarm in a window never shown, the log of its loading cleared.
MainWindow &freshMondayAlarm(WindowRig &rig)
{
    MainWindow &form = buildMondayAlarm(rig);
    rig.log.clear();
    return form;
}

// The clock reaches `at` and the timer fires (false: it was not armed).
bool fireAt(WindowRig &rig, const QDateTime &at)
{
    rig.clock.set(at);
    return rig.wallClock.fire();
}

QString clockLine(MainWindow &form, int day) { return control<QLabel>(form, "clockLineLabel", day)->text(); }

} // namespace

class TestForm1Tick : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // Shown, the window ticks at each whole second itself, whatever part of
    // a second it was shown or ticked in.
    void shownTicksAtEveryWholeSecond_data()
    {
        QTest::addColumn<int>("msec");
        QTest::newRow("on the second") << 0;
        QTest::newRow("just after it") << 3;
        QTest::newRow("mid-way") << 500;
        QTest::newRow("just before the next") << 999;
    }
    void shownTicksAtEveryWholeSecond()
    {
        QFETCH(int, msec);
        WindowRig rig(monday(QTime(6, 10, 20, msec)));
        MainWindow &form = freshMondayAlarm(rig);
        form.show();
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(6, 10, 21))));
        QVERIFY(fireAt(rig, monday(QTime(6, 10, 21, msec))));
        QCOMPARE(clockLine(form, 3), QStringLiteral("Current Time: 6:10:21 AM"));
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(6, 10, 22))));
    }

    // A tick that comes before the second it was aimed at (the clock read
    // is a hair behind the timer's) neither skips nor rings that second
    // early: the timer is aimed at it again, and it rings once.
    void earlyTickAimsAtTheSameSecond()
    {
        WindowRig rig(monday(QTime(6, 59, 59, 200)));
        MainWindow &form = freshMondayAlarm(rig);
        form.show();
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0))));
        QVERIFY(fireAt(rig, monday(QTime(6, 59, 59, 999))));
        QVERIFY(rig.log.isEmpty());
        QCOMPARE(clockLine(form, 0), QStringLiteral("Current Time: 6:59:59 AM"));
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0))));
        QVERIFY(fireAt(rig, monday(QTime(7, 0, 0))));
        QCOMPARE(rig.log.count(kBell), 1);
        QVERIFY(fireAt(rig, monday(QTime(7, 0, 1))));
        QCOMPARE(rig.log.count(kBell), 1);
    }

    // Hidden for hours, the window sleeps until the alarm's second: the
    // timer is aimed there once, and firing there rings the alarm once,
    // with nothing reported missed.
    void longSleepInTheTrayEndsAtTheAlarm()
    {
        WindowRig rig(monday(QTime(0, 30, 0)));
        MainWindow &form = freshMondayAlarm(rig);
        QVERIFY(!form.isVisible());
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0))));
        QVERIFY(fireAt(rig, monday(QTime(7, 0, 0))));
        QCOMPARE(rig.log.count(kBell), 1);
        QCOMPARE(rig.notifier.log, QStringList{kMondayAlarm});
        // The alarm brought the window back: it ticks each second again.
        QVERIFY(form.isVisible());
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 1))));
        QVERIFY(fireAt(rig, monday(QTime(7, 0, 1))));
        QCOMPARE(rig.log.count(kBell), 1);
    }

    // A clock set while hidden runs a tick at once: an alarm the clock
    // jumped over rings within the catch-up and is reported missed beyond
    // it; a clock set back waits for the alarm's second again.
    void clockSetWhileHidden_data()
    {
        QTest::addColumn<QTime>("setTo");
        QTest::addColumn<bool>("rings");
        QTest::addColumn<bool>("missed");
        QTest::addColumn<std::int64_t>("armedAfter");
        QTest::newRow("forward over the alarm, within the catch-up")
            << QTime(7, 3, 0) << true << false << epoch(QTime(7, 3, 1));
        QTest::newRow("forward over the alarm, past the catch-up")
            << QTime(9, 0, 0) << false << true << epoch(QTime(7, 0, 0)) + kWeek;
        QTest::newRow("forward, short of the alarm") << QTime(6, 50, 0) << false << false << epoch(QTime(7, 0, 0));
        QTest::newRow("back") << QTime(5, 0, 0) << false << false << epoch(QTime(7, 0, 0));
    }
    void clockSetWhileHidden()
    {
        QFETCH(QTime, setTo);
        QFETCH(bool, rings);
        QFETCH(bool, missed);
        QFETCH(std::int64_t, armedAfter);
        WindowRig rig(monday(QTime(6, 30, 0)));
        freshMondayAlarm(rig);
        rig.form->tick(); // the seconds up to 6:30:00 examined
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0))));
        rig.clock.set(monday(setTo));
        rig.wallClock.setClock();
        QCOMPARE(rig.log.count(kBell), rings ? 1 : 0);
        QCOMPARE(rig.notifier.log.filter(QStringLiteral("missed ")).size(), missed ? 1 : 0);
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(armedAfter));
    }

    // An edit while hidden aims the timer at the new next alarm.
    void editWhileHiddenAimsAnew_data()
    {
        QTest::addColumn<QTime>("time");
        QTest::addColumn<bool>("armed");
        QTest::newRow("earlier") << QTime(6, 45, 0) << true;
        QTest::newRow("later") << QTime(7, 30, 0) << true;
        QTest::newRow("disarmed") << QTime(7, 0, 0) << false;
    }
    void editWhileHiddenAimsAnew()
    {
        QFETCH(QTime, time);
        QFETCH(bool, armed);
        WindowRig rig(monday(QTime(6, 30, 0)));
        MainWindow &form = freshMondayAlarm(rig);
        control<TimeBox>(form, "firstAlarmTimeBox", 0)->setTime(time);
        control<QCheckBox>(form, "firstAlarmOnBox", 0)->setChecked(armed);
        if (!armed) {
            QCOMPARE(rig.wallClock.armedAt, std::nullopt); // nothing to wake for
            return;
        }
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(time)));
        QVERIFY(fireAt(rig, monday(time)));
        QCOMPARE(rig.log.count(kBell), 1);
    }

    // An edit just as the alarm's second has come, before the timer's
    // event is handled, leaves the timer to fire: the alarm still rings.
    void editAsTheAlarmComesKeepsItsTick()
    {
        WindowRig rig(monday(QTime(6, 30, 0)));
        MainWindow &form = freshMondayAlarm(rig);
        rig.clock.set(monday(QTime(7, 0, 0, 1)));
        control<QCheckBox>(form, "firstAlarmOnBox", 1)->setChecked(true); // Tuesday's alarm too
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0))));
        QVERIFY(rig.wallClock.fire());
        QCOMPARE(rig.log.count(kBell), 1);
    }

    // Snoozed while hidden, the window wakes for the snooze.
    void snoozeWhileHiddenWakesForIt()
    {
        WindowRig rig(monday(QTime(6, 59, 0)));
        MainWindow &form = freshMondayAlarm(rig);
        QVERIFY(fireAt(rig, monday(QTime(7, 0, 0))));
        form.hide();
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0)) + kWeek));
        rig.clock.set(monday(QTime(7, 0, 20)));
        emit rig.notifier.snoozeRequested();
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 10, 20))));
        QVERIFY(fireAt(rig, monday(QTime(7, 10, 20))));
        QCOMPARE(rig.log.count(kBell), 2);
    }

    // Shown again, the clock lines are right before anything is painted and
    // the tick runs each second; hidden or minimised, it sleeps again. After
    // shutdown nothing is armed.
    void showingAgainWritesTheClockLines()
    {
        WindowRig rig(monday(QTime(6, 30, 0)));
        MainWindow &form = freshMondayAlarm(rig);
        rig.clock.set(monday(QTime(6, 42, 17, 400)));
        form.show();
        for (int d = 0; d < kDaysPerWeek; ++d)
            QCOMPARE(clockLine(form, d), QStringLiteral("Current Time: 6:42:17 AM"));
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(6, 42, 18))));
        form.showMinimized();
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0))));
        form.showNormal();
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(6, 42, 18))));
        form.hide();
        QCOMPARE(rig.wallClock.armedAt, std::optional<std::int64_t>(epoch(QTime(7, 0, 0))));
        form.unload();
        QCOMPARE(rig.wallClock.armedAt, std::nullopt);
        form.tick();
        QCOMPARE(rig.wallClock.armedAt, std::nullopt);
        QVERIFY(!control<TickTimer>(form, "tickTimer")->isActive());
    }
};

QTEST_MAIN(TestForm1Tick)
#include "test_main_window_tick.moc"
