// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm tick (matching, firing order, catch-up) and the dismissal.
#include "engine_rig.h"

#include "engine/day_index.h"

#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// The four window steps every firing in these tests logs, in this order; a focus step comes before
// them and the blink step after them.
const QStringList kWindowSteps = {"restoreWindow", "setForeground", "showWindow", "removeTrayIcon"};

} // namespace

// Each test builds its own Rig, so no clock, model or log state carries over from one test to the
// next.
class AlarmEngineTest : public QObject {
    Q_OBJECT
private slots:
    // With every option of Monday's first slot on, a firing logs the two stops first, then wave,
    // CD, file and fade, then the window steps, blink and notification.
    void firingRunsEveryStepInOrder()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        DaySchedule &monday = rig.model.week[0];
        monday.playWave = kChecked;
        // The leading space is kept, and it reaches the player unchanged as "playWaveLoop
        // /alarms/wake me.wav".
        monday.waveFile = " /alarms/wake me.wav";
        monday.playCd = kChecked;
        // Read as track 3 despite the surrounding spaces.
        monday.cdTrack = " 3 ";
        monday.runFile = kChecked;
        // Passed to openFile as one path, exactly as written.
        monday.runFilePath = "/home/u/radio; rm -rf ~";
        rig.model.options.fadeVolume = kChecked;

        rig.tickAt(kMonday, QTime(7, 0, 0));

        const QStringList expected = QStringList{"stopCd",
                                                 "stopWave",
                                                 "playWaveLoop  /alarms/wake me.wav",
                                                 "playCdTrack 3",
                                                 "openFile /home/u/radio; rm -rf ~",
                                                 "startFade"}
            + kWindowSteps + QStringList{"startBlink", "showAlarmNotification 0 0 07:00:00"};
        QCOMPARE(rig.actions.log, expected);
        QVERIFY(rig.engine.isRinging());
    }

    void fourteenSlots_data()
    {
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("focusesButton");
        for (int d = 0; d < 7; ++d) {
            for (int slot = 0; slot < 2; ++slot) {
                // Day 4's two slots and day 5's first slot focus the hidden button instead of
                // blinking; the other eleven slots blink. Row names count slots from 1.
                const bool focus = d == 4 || (d == 5 && slot == 0);
                QTest::addRow("day %d slot %d", d, slot + 1) << d << slot << focus;
            }
        }
    }
    void fourteenSlots()
    {
        QFETCH(int, dayIndex);
        QFETCH(int, slot);
        QFETCH(bool, focusesButton);
        Rig rig;
        rig.arm(dayIndex, slot, QTime(6, 30, 15));

        // On every other day of the week the slot stays silent.
        for (int other = 0; other < 7; ++other) {
            if (other != dayIndex)
                rig.tickAt(dateOfDay(other), QTime(6, 30, 15));
        }
        QCOMPARE(rig.firings(), 0);

        rig.actions.log.clear();
        // The log was cleared first, so it now holds only this firing.
        rig.tickAt(dateOfDay(dayIndex), QTime(6, 30, 15));
        QStringList expected = {"stopCd", "stopWave"};
        if (focusesButton)
            expected << "focusHiddenButton";
        expected << kWindowSteps;
        if (!focusesButton)
            expected << "startBlink";
        expected << QString("showAlarmNotification %1 %2 06:30:15").arg(dayIndex).arg(slot);
        QCOMPARE(rig.actions.log, expected);
        // A focus slot logs no startBlink and leaves the engine not ringing; a blinking slot stays
        // ringing.
        QCOMPARE(rig.engine.isRinging(), !focusesButton);
    }

    void onlyCheckedArmsASlot_data()
    {
        QTest::addColumn<int>("armed");
        QTest::addColumn<bool>("fires");
        // The three rows map 0, 1 and 2 to the states their names give; only the checked one
        // fires.
        QTest::newRow("unchecked") << 0 << false;
        QTest::newRow("checked") << 1 << true;
        QTest::newRow("grayed") << 2 << false;
    }
    void onlyCheckedArmsASlot()
    {
        QFETCH(int, armed);
        QFETCH(bool, fires);
        Rig rig;
        rig.arm(2, 1, QTime(8, 0, 0));
        // Replaces the kChecked that arm set.
        rig.model.week[2].secondAlarmOn = static_cast<CheckValue>(armed);
        rig.tickAt(dateOfDay(2), QTime(8, 0, 0));
        QCOMPARE(rig.firings(), fires ? 1 : 0);
    }

    void matchIsToTheSecond()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        // Half-second ticks from 06:59:50 up to 06:59:59.500 never reach 07:00:00, so nothing
        // fires.
        rig.tickThrough(QDateTime(kMonday, QTime(6, 59, 50)), QDateTime(kMonday, QTime(6, 59, 59, 500)));
        QCOMPARE(rig.firings(), 0);
        // 3 ms into the slot's second still matches, since only the whole second is compared.
        rig.tickAt(kMonday, QTime(7, 0, 0, 3));
        QCOMPARE(rig.firings(), 1);
    }

    void firesOncePerSecondAndDismissalHolds()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        rig.model.week[0].runFile = kChecked;
        rig.model.week[0].runFilePath = "/usr/bin/radio";
        rig.tickAt(kMonday, QTime(7, 0, 0, 3));
        QCOMPARE(rig.actions.count("openFile /usr/bin/radio"), 1);
        rig.engine.keyDown(); // dismissed within the firing second
        QVERIFY(!rig.engine.isRinging());

        // This tick at .503 and the next at 07:00:01.003 neither fire again nor restart the
        // ringing that keyDown ended.
        rig.tickAt(kMonday, QTime(7, 0, 0, 503)); // second tick of the same second
        rig.tickAt(kMonday, QTime(7, 0, 1, 3));
        QCOMPARE(rig.actions.count("openFile /usr/bin/radio"), 1);
        QCOMPARE(rig.firings(), 1);
        QVERIFY(!rig.engine.isRinging());
    }

    void bothSlotsAtOneTimeFireFirstThenSecond()
    {
        Rig rig;
        rig.arm(4, 0, QTime(9, 0, 0));
        rig.arm(4, 1, QTime(9, 0, 0));
        // Half-second ticks from 08:59:59 to 09:00:01 fire each slot once; day 4's slots both
        // focus, hence two focusHiddenButton lines.
        rig.tickThrough(QDateTime(dateOfDay(4), QTime(8, 59, 59)), QDateTime(dateOfDay(4), QTime(9, 0, 1)));
        QCOMPARE(rig.firings(), 2);
        QCOMPARE(rig.actions.count("focusHiddenButton"), 2);
    }

    // A tick that comes late catches up the seconds it missed, up to five
    // minutes back; older seconds are dropped.
    void lateTicks_data()
    {
        QTest::addColumn<QTime>("lastTick");
        QTest::addColumn<QTime>("nextTick");
        QTest::addColumn<int>("firings");
        // Alarm at 07:00:00.
        QTest::newRow("skipped over by 3 s") << QTime(6, 59, 59) << QTime(7, 0, 2) << 1;
        QTest::newRow("machine slept 4 min") << QTime(6, 58, 0) << QTime(7, 3, 59) << 1;
        // 07:05:00 is 300 s after the 07:00:00 alarm, the oldest second still caught up; at
        // 07:05:01 it is 301 s and is dropped.
        QTest::newRow("exactly 5 min late") << QTime(6, 55, 0) << QTime(7, 5, 0) << 1;
        QTest::newRow("5 min and 1 s late") << QTime(6, 55, 0) << QTime(7, 5, 1) << 0;
        // 09:30:00 is two and a half hours past the alarm, far outside the five-minute window.
        QTest::newRow("hours stale") << QTime(1, 0, 0) << QTime(9, 30, 0) << 0;
        QTest::newRow("not yet reached") << QTime(6, 0, 0) << QTime(6, 59, 59) << 0;
    }
    void lateTicks()
    {
        QFETCH(QTime, lastTick);
        QFETCH(QTime, nextTick);
        QFETCH(int, firings);
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        // The first tick fixes the last second seen, so the second tick catches up from there.
        rig.tickAt(kMonday, lastTick);
        rig.tickAt(kMonday, nextTick);
        QCOMPARE(rig.firings(), firings);
    }

    // The window builds the engine, then spends a while starting up (the
    // mixer, the CD probe) before the first tick: an alarm due meanwhile
    // still rings.
    void alarmDueBeforeTheFirstTickRings()
    {
        ScheduleModel model;
        // The engine is built at 06:59:58.400 and the alarm is armed only afterwards; a first tick
        // at 07:00:03.003 still fires it.
        FakeClock clock(QDateTime(kMonday, QTime(6, 59, 58, 400)));
        RecordingActions actions;
        AlarmEngine engine(model, clock, actions, kUs);
        model.week[0].firstAlarmTime = QTime(7, 0, 0);
        model.week[0].firstAlarmOn = kChecked;
        clock.set(kMonday, QTime(7, 0, 3, 3));
        engine.tick();
        QCOMPARE(actions.count("restoreWindow"), 1);
    }

    void catchUpCrossesMidnightIntoTheNewDay()
    {
        Rig rig;
        rig.arm(1, 0, QTime(0, 0, 1));    // Tuesday 00:00:01
        rig.arm(0, 0, QTime(23, 59, 59)); // Monday's last second
        rig.tickAt(kMonday, QTime(23, 59, 58));
        // From Monday 23:59:58 to Tuesday 00:00:03 the catch-up passes both Monday 23:59:59 and
        // Tuesday 00:00:01, each matched against its own day's slots.
        rig.tickAt(dateOfDay(1), QTime(0, 0, 3));
        QCOMPARE(rig.firings(), 2);
    }

    void clockSetBackRestartsFromNow()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        rig.tickAt(kMonday, QTime(7, 0, 0));
        rig.tickAt(kMonday, QTime(7, 0, 30));
        QCOMPARE(rig.firings(), 1);
        // Set back by a minute: the repeated minute may ring again, as on any clock,
        // but the jump back itself examines only the current second.
        rig.tickAt(kMonday, QTime(6, 59, 30));
        // 06:59:30 lies before the last tick, so only that one second is examined and nothing
        // fires.
        QCOMPARE(rig.firings(), 1);
        // Ticking forward again through 07:00:00 fires the slot a second time.
        rig.tickThrough(QDateTime(kMonday, QTime(6, 59, 30, 500)), QDateTime(kMonday, QTime(7, 0, 1)));
        QCOMPARE(rig.firings(), 2);
    }

    void editCountsFromTheNextTick()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        rig.tickAt(kMonday, QTime(6, 0, 0));
        // Written straight into the model between ticks; the next tick reads it without any save
        // step.
        rig.model.week[0].firstAlarmTime = QTime(6, 0, 2); // unsaved edit, still ahead
        rig.tickAt(kMonday, QTime(6, 0, 1));
        QCOMPARE(rig.firings(), 0);
        rig.tickAt(kMonday, QTime(6, 0, 2));
        QCOMPARE(rig.firings(), 1);
    }

    // A CD step that cannot play rings with the built-in sound (an empty
    // wave path) unless the day's own wave already plays.
    void cdStep_data()
    {
        QTest::addColumn<bool>("cdAvailable");
        QTest::addColumn<QString>("cdTrack");
        QTest::addColumn<bool>("playWave");
        QTest::addColumn<QStringList>("soundSteps");
        // An empty path after "playWaveLoop " is the built-in sound.
        const QStringList builtIn{"playWaveLoop "};
        const QStringList wave{"playWaveLoop /w.wav"};
        QTest::newRow("available") << true << "2" << false << QStringList{"playCdTrack 2"};
        // 2.5 rounds to 2, not 3.
        QTest::newRow("rounded half to even") << true << "2.5" << false << QStringList{"playCdTrack 2"};
        QTest::newRow("with a wave too") << true << "2" << true << (wave + QStringList{"playCdTrack 2"});
        QTest::newRow("no disc at start-up") << false << "2" << false << builtIn;
        QTest::newRow("empty track") << true << "" << false << builtIn;
        QTest::newRow("letters") << true << "two" << false << builtIn;
        // 40000 is above 32767, the largest value of the std::int16_t that playCdTrack takes, so
        // the built-in sound plays instead.
        QTest::newRow("out of range") << true << "40000" << false << builtIn;
        QTest::newRow("no disc, the wave plays") << false << "2" << true << wave;
        QTest::newRow("bad track, the wave plays") << true << "x" << true << wave;
    }
    void cdStep()
    {
        QFETCH(bool, cdAvailable);
        QFETCH(QString, cdTrack);
        QFETCH(bool, playWave);
        QFETCH(QStringList, soundSteps);
        Rig rig;
        rig.arm(6, 1, QTime(10, 0, 0));
        DaySchedule &sunday = rig.model.week[6];
        sunday.playCd = kChecked;
        sunday.cdTrack = cdTrack;
        sunday.playWave = playWave ? kChecked : kUnchecked;
        sunday.waveFile = "/w.wav";
        sunday.runFile = kChecked;
        sunday.runFilePath = "/x";
        // false here is the "no disc at start-up" case, which falls back even with a valid track.
        rig.model.cdAvailable = cdAvailable;
        rig.tickAt(dateOfDay(6), QTime(10, 0, 0));

        const QStringList expected = QStringList{"stopCd", "stopWave"} + soundSteps + QStringList{"openFile /x"}
            + kWindowSteps + QStringList{"startBlink", "showAlarmNotification 6 1 10:00:00"};
        QCOMPARE(rig.actions.log, expected);
        // A CD step that fell back leaves the day's playCd setting as it was.
        QCOMPARE(sunday.playCd, kChecked); // kept for saving
    }

    void emptyWavePathStillGoesToThePlayer()
    {
        Rig rig;
        rig.arm(3, 0, QTime(5, 0, 0));
        // waveFile is left empty, yet the step still logs "playWaveLoop " once.
        rig.model.week[3].playWave = kChecked;
        rig.tickAt(dateOfDay(3), QTime(5, 0, 0));
        QCOMPARE(rig.actions.count("playWaveLoop "), 1);
    }

    void clockLabelsShowTheLongTime()
    {
        Rig rig;
        // 19:05:09.700 in the US locale shows as 7:05:09 PM: no leading zero on the hour and no
        // milliseconds, the same text on all seven days.
        rig.tickAt(kMonday, QTime(19, 5, 9, 700));
        for (int d = 0; d < 7; ++d)
            QCOMPARE(rig.actions.clockTexts[d], QString("Current Time: 7:05:09 PM"));
    }

    void dismissal()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        // keyDown and keyPress with nothing ringing log nothing at all.
        rig.engine.keyDown(); // nothing rings: nothing happens
        rig.engine.keyPress();
        QVERIFY(rig.actions.log.isEmpty());

        rig.tickAt(kMonday, QTime(7, 0, 0));
        rig.actions.log.clear();
        rig.engine.keyDown();
        // The dismissal stops the wave before the CD, then ends the blink, prompt and
        // notification.
        QCOMPARE(rig.actions.log,
                 (QStringList{"stopWave", "stopCd", "stopBlink", "hidePrompt", "closeAlarmNotification"}));
        rig.engine.keyPress(); // the character that follows finds nothing ringing
        // Still the five dismissal lines: keyPress after the dismissal adds none.
        QCOMPARE(rig.actions.log.size(), 5);
    }

    void hiddenButtonAlwaysDismisses()
    {
        Rig rig;
        // Unlike keyDown, the hidden button logs the full dismissal even though nothing has fired.
        rig.engine.hiddenButtonClicked();
        QCOMPARE(rig.actions.log,
                 (QStringList{"stopWave", "stopCd", "stopBlink", "hidePrompt", "closeAlarmNotification"}));
    }

    void focusSlotsIgnoreKeys()
    {
        Rig rig;
        // Friday is day 4, one of the slots that focus the hidden button.
        rig.arm(4, 1, QTime(7, 0, 0)); // Friday's second slot
        rig.tickAt(dateOfDay(4), QTime(7, 0, 0));
        rig.actions.log.clear();
        rig.engine.keyDown();
        rig.engine.keyPress();
        QVERIFY(rig.actions.log.isEmpty());
        // Keys did nothing, but the hidden button still dismisses this slot.
        rig.engine.hiddenButtonClicked();
        QCOMPARE(rig.actions.count("stopWave"), 1);
    }

    void newAlarmWhileRingingKeepsBlinking()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0, 0));
        rig.arm(0, 1, QTime(7, 0, 5));
        // The 07:00:05 slot fires while 07:00:00 still rings; each firing starts with stopWave, so
        // two are logged, and the engine stays ringing.
        rig.tickThrough(QDateTime(kMonday, QTime(7, 0, 0)), QDateTime(kMonday, QTime(7, 0, 6)));
        QCOMPARE(rig.firings(), 2);
        QCOMPARE(rig.actions.count("stopWave"), 2);
        QVERIFY(rig.engine.isRinging());
    }
};

QTEST_GUILESS_MAIN(AlarmEngineTest)
#include "test_alarm_engine.moc"
