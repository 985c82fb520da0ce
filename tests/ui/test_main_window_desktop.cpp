// SPDX-License-Identifier: GPL-3.0-or-later
// The window and the desktop's services, through their test doubles: the
// alarm's notification and its Stop and Snooze, the missed-alarm notice, the
// next alarm in the tray's tooltip and on the wake timer, and resuming.
#include "monday_alarm.h"
#include "window_rig.h"

#include "ui/tick_timer.h"
#include "ui/time_box.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

void tickAt(WindowRig &rig, const QDateTime &at)
{
    rig.clock.set(at);
    rig.form->tick();
}

QString toolTip(MainWindow &form) { return control<QSystemTrayIcon>(form, "trayIcon")->toolTip(); }

} // namespace

class TestForm1Desktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { useEnglishLocale(); }

    // Every firing shows the notification (a second one replaces it: that
    // is the notifier's part); every way of stopping closes it, the
    // notification's Stop among them.
    void notificationFollowsTheAlarm_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::newRow("a key") << "key";
        QTest::newRow("the hidden button") << "button";
        QTest::newRow("the notification's Stop") << "notification";
    }
    void notificationFollowsTheAlarm()
    {
        QFETCH(QString, stop);
        WindowRig rig(monday(QTime(6, 59, 59)));
        MainWindow &form = buildMondayAlarm(rig);
        control<QCheckBox>(form, "secondAlarmOnBox", 0)->setChecked(true);
        control<TimeBox>(form, "secondAlarmTimeBox", 0)->setTime(QTime(7, 0, 5));
        tickAt(rig, monday(QTime(7, 0, 0)));
        tickAt(rig, monday(QTime(7, 0, 5)));
        QCOMPARE(rig.notifier.log, QStringList({kMondayAlarm, QStringLiteral("alarm Monday, 7:00:05 AM")}));
        QVERIFY(form.engine().isRinging());

        rig.log.clear();
        if (stop == u"key") {
            form.show();
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
            QTest::keyClick(form.windowHandle(), Qt::Key_Shift);
        } else if (stop == u"button") {
            control<QPushButton>(form, "hiddenStopButton")->click();
        } else {
            emit rig.notifier.stopRequested();
        }
        QVERIFY(!form.engine().isRinging());
        QVERIFY(rig.log.contains(QStringLiteral("wave stop")));
        QCOMPARE(rig.notifier.log.last(), QStringLiteral("close"));
    }

    // Snooze: the alarm stops, and ten minutes later the slot rings again,
    // notification and all; the tooltip and the wake time show it meanwhile.
    void snoozeRingsTheSlotTenMinutesLater()
    {
        WindowRig rig(monday(QTime(6, 59, 59)));
        MainWindow &form = buildMondayAlarm(rig);
        tickAt(rig, monday(QTime(7, 0, 0)));
        rig.clock.set(monday(QTime(7, 0, 30, 200)));
        rig.log.clear();
        rig.notifier.log.clear();

        emit rig.notifier.snoozeRequested();
        QVERIFY(!form.engine().isRinging());
        QVERIFY(rig.log.contains(QStringLiteral("wave stop")));
        QCOMPARE(rig.notifier.log, QStringList{QStringLiteral("close")});
        QCOMPARE(toolTip(form), QStringLiteral("Morrowtone\nNext alarm: Mon 7:10:30 AM"));
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(epoch(QTime(7, 9, 30))));

        rig.log.clear();
        for (const QTime &t : {QTime(7, 5, 0), QTime(7, 10, 0), QTime(7, 10, 29, 500)})
            tickAt(rig, monday(t));
        QVERIFY(rig.log.isEmpty());
        tickAt(rig, monday(QTime(7, 10, 30)));
        QVERIFY(rig.log.contains(QStringLiteral("wave loop /sounds/bell.wav")));
        QVERIFY(form.engine().isRinging());
        QCOMPARE(rig.notifier.log.last(), kMondayAlarm);
        // Nothing else is armed this week but next Monday's alarm.
        QCOMPARE(toolTip(form), QStringLiteral("Morrowtone\nNext alarm: Mon 7:00:00 AM"));
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(epoch(QTime(6, 59)) + 7 * 24 * 3600));
    }

    // A sleep over the alarm: the notice names it, and nothing rings.
    void missedAlarmIsNoticed()
    {
        WindowRig rig(monday(QTime(6, 58, 0)));
        buildMondayAlarm(rig);
        tickAt(rig, monday(QTime(6, 58, 0)));
        rig.log.clear();
        tickAt(rig, monday(QTime(7, 10, 0)));
        QCOMPARE(rig.notifier.log, QStringList{QStringLiteral("missed Monday, 7:00:00 AM")});
        QVERIFY(!rig.log.contains(QStringLiteral("wave loop /sounds/bell.wav")));
    }

    // The tooltip and the wake time follow each edit at once, each firing,
    // a clock set back, and what the wake timer says it can do.
    void nextAlarmFollowsEditsFiringsAndTheClock()
    {
        WindowRig rig(monday(QTime(6, 30, 0)));
        MainWindow &form = buildMondayAlarm(rig);
        QCOMPARE(toolTip(form), QStringLiteral("Morrowtone\nNext alarm: Mon 7:00:00 AM"));
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(epoch(QTime(6, 59))));

        control<TimeBox>(form, "firstAlarmTimeBox", 0)->setTime(QTime(6, 45, 0));
        QCOMPARE(toolTip(form), QStringLiteral("Morrowtone\nNext alarm: Mon 6:45:00 AM"));
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(epoch(QTime(6, 44))));

        // Tuesday's second alarm, and what the wake timer can do.
        control<QCheckBox>(form, "secondAlarmOnBox", 1)->setChecked(true);
        control<TimeBox>(form, "secondAlarmTimeBox", 1)->setTime(QTime(5, 30, 0));
        rig.wake.setSupport(WakeSupport::Wakes);
        QCOMPARE(toolTip(form), QStringLiteral("Morrowtone\nNext alarm: Mon 6:45:00 AM (wakes the computer)"));
        rig.wake.setSupport(WakeSupport::CannotWake);
        QCOMPARE(toolTip(form),
                 QStringLiteral("Morrowtone\nNext alarm: Mon 6:45:00 AM (cannot wake the computer from sleep)"));

        // Quiet ticks change nothing; the firing moves it on.
        const int settings = rig.wake.settings;
        tickAt(rig, monday(QTime(6, 44, 59, 500)));
        QCOMPARE(rig.wake.settings, settings);
        tickAt(rig, monday(QTime(6, 45, 0)));
        QVERIFY(toolTip(form).startsWith(QStringLiteral("Morrowtone\nNext alarm: Tue 5:30:00 AM")));
        const QDateTime tuesday(kMonday.addDays(1), QTime(5, 29, 0));
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(tuesday.toSecsSinceEpoch()));

        // The clock set back before Monday's alarm finds it again.
        tickAt(rig, monday(QTime(6, 0, 0)));
        QVERIFY(toolTip(form).startsWith(QStringLiteral("Morrowtone\nNext alarm: Mon 6:45:00 AM")));

        // Within the last minute the wake time is the alarm's own second.
        rig.clock.set(monday(QTime(6, 44, 30)));
        control<QCheckBox>(form, "firstAlarmOnBox", 0)->setChecked(false);
        control<QCheckBox>(form, "firstAlarmOnBox", 0)->setChecked(true);
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(epoch(QTime(6, 45))));

        for (int d = 0; d < kDaysPerWeek; ++d) {
            control<QCheckBox>(form, "firstAlarmOnBox", d)->setChecked(false);
            control<QCheckBox>(form, "secondAlarmOnBox", d)->setChecked(false);
        }
        QCOMPARE(toolTip(form), QStringLiteral("Morrowtone\nNo alarm set"));
        QVERIFY(rig.wake.known);
        QCOMPARE(rig.wake.wakeTime, std::nullopt);
    }

    // On resume the tick runs at once (the alarm due during the sleep rings
    // within its catch-up), and the wake timer is set again.
    void resumeTicksAtOnceAndSetsTheWakeTimerAgain()
    {
        WindowRig rig(monday(QTime(6, 58, 0)));
        buildMondayAlarm(rig);
        tickAt(rig, monday(QTime(6, 58, 0)));
        const int settings = rig.wake.settings;
        rig.clock.set(monday(QTime(6, 58, 30)));
        emit rig.sleep.resumed();
        QCOMPARE(rig.wake.settings, settings + 1);
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(epoch(QTime(6, 59))));

        rig.log.clear();
        rig.clock.set(monday(QTime(7, 1, 0)));
        emit rig.sleep.resumed();
        QVERIFY(rig.log.contains(QStringLiteral("wave loop /sounds/bell.wav")));
        QCOMPARE(rig.notifier.log, QStringList{kMondayAlarm});
        QVERIFY(control<TickTimer>(*rig.form, "tickTimer")->isActive());
        QCOMPARE(rig.wake.wakeTime, std::optional<std::int64_t>(epoch(QTime(6, 59)) + 7 * 24 * 3600));
    }
};

QTEST_MAIN(TestForm1Desktop)
#include "test_main_window_desktop.moc"
