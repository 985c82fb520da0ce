// SPDX-License-Identifier: GPL-3.0-or-later
// Snooze: it dismisses as Stop does, and the same slot's whole firing runs
// again ten minutes later. And the notification closed by the user.
#include "engine_rig.h"

#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

const QStringList kDismissal = {"stopWave", "stopCd", "stopBlink", "hidePrompt", "closeAlarmNotification"};
const QStringList kWindowSteps = {"restoreWindow", "setForeground", "showWindow", "removeTrayIcon"};

QDateTime monday(const QTime &t) { return QDateTime(kMonday, t); }

} // namespace

class SnoozeTest : public QObject {
    Q_OBJECT
private slots:
    void snoozeRingsTheWholeFiringAgainTenMinutesLater()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0));
        rig.model.week[0].playWave = kChecked;
        rig.model.week[0].waveFile = "/w.wav";
        rig.model.week[0].runFile = kChecked;
        rig.model.week[0].runFilePath = "/radio";
        rig.model.options.fadeVolume = kChecked;
        rig.tickAt(monday(QTime(7, 0)));
        const QStringList firing
            = QStringList{"stopCd", "stopWave", "playWaveLoop /w.wav", "openFile /radio", "startFade"} + kWindowSteps
            + QStringList{"startBlink", "showAlarmNotification 0 0 07:00:00"};
        QCOMPARE(rig.actions.log, firing);

        rig.actions.log.clear();
        rig.clock.set(monday(QTime(7, 0, 20, 600)));
        rig.engine.snooze();
        QCOMPARE(rig.actions.log, kDismissal);
        QVERIFY(!rig.engine.isRinging());
        // The user asked for it: unchecking the slot now does not cancel it.
        rig.model.week[0].firstAlarmOn = kUnchecked;
        const auto next = rig.engine.nextAlarm();
        QVERIFY(next && next->snoozed);
        QCOMPARE(next->at, monday(QTime(7, 10, 20)));
        QCOMPARE(next->slotTime, QTime(7, 0));

        rig.actions.log.clear();
        rig.tickThrough(monday(QTime(7, 0, 21)), monday(QTime(7, 10, 19, 500)));
        QVERIFY(rig.actions.log.isEmpty());
        rig.tickAt(monday(QTime(7, 10, 20)));
        QCOMPARE(rig.actions.log, firing);
        QVERIFY(rig.engine.isRinging());
        QVERIFY(!rig.engine.nextAlarm());
    }

    void snoozingAgainCountsFromThatMoment()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0));
        rig.tickAt(monday(QTime(7, 0)));
        rig.engine.snooze();
        rig.tickThrough(monday(QTime(7, 0, 0, 500)), monday(QTime(7, 10)));
        QCOMPARE(rig.firings(), 2);

        rig.clock.set(monday(QTime(7, 13, 30)));
        rig.engine.snooze();
        QCOMPARE(rig.engine.pendingSnoozes().size(), std::size_t(1));
        rig.tickThrough(monday(QTime(7, 10, 0, 500)), monday(QTime(7, 23, 29, 500)));
        QCOMPARE(rig.firings(), 2);
        rig.tickAt(monday(QTime(7, 23, 30)));
        QCOMPARE(rig.firings(), 3);
        QCOMPARE(rig.actions.log.last(), QString("showAlarmNotification 0 0 07:00:00"));
    }

    void stopEndsASnoozedFiring()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0));
        rig.tickAt(monday(QTime(7, 0)));
        rig.engine.snooze();
        rig.tickThrough(monday(QTime(7, 0, 0, 500)), monday(QTime(7, 10)));
        QCOMPARE(rig.firings(), 2);

        rig.actions.log.clear();
        rig.engine.stopFromNotification();
        QCOMPARE(rig.actions.log, kDismissal);
        rig.engine.snooze(); // the notification's other action, too late: nothing is left to snooze
        QCOMPARE(rig.actions.log, kDismissal);
        rig.tickThrough(monday(QTime(7, 10, 0, 500)), monday(QTime(7, 40)));
        QCOMPARE(rig.firings(), 0); // none since the Stop
        QVERIFY(rig.engine.pendingSnoozes().empty());
    }

    void fridaySlotSnoozesWithFocusAndNoBlink()
    {
        Rig rig;
        const QDate friday = dateOfDay(4);
        rig.arm(4, 1, QTime(6, 45));
        rig.tickAt(friday, QTime(6, 45));
        QVERIFY(!rig.engine.isRinging());
        rig.actions.log.clear();
        rig.clock.set(friday, QTime(6, 45, 5));
        rig.engine.snooze(); // not blinking, but it rings: it can be snoozed
        QCOMPARE(rig.actions.log, kDismissal);

        rig.actions.log.clear();
        rig.tickThrough(QDateTime(friday, QTime(6, 45, 5, 500)), QDateTime(friday, QTime(6, 55, 5)));
        QCOMPARE(rig.actions.log,
                 (QStringList{"stopCd", "stopWave", "focusHiddenButton"} + kWindowSteps
                  + QStringList{"showAlarmNotification 4 1 06:45:00"}));
        QVERIFY(!rig.engine.isRinging());
        rig.actions.log.clear();
        rig.engine.keyDown(); // keys leave it ringing; the notification's Stop stops it
        QVERIFY(rig.actions.log.isEmpty());
        rig.engine.stopFromNotification();
        QCOMPARE(rig.actions.log, kDismissal);
    }

    void nothingToSnooze()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0));
        rig.clock.set(monday(QTime(6, 0)));
        rig.engine.snooze();
        QVERIFY(rig.actions.log.isEmpty());

        rig.tickAt(monday(QTime(7, 0)));
        rig.engine.keyDown();
        rig.actions.log.clear();
        rig.engine.snooze(); // dismissed by a key already
        QVERIFY(rig.actions.log.isEmpty());
        QVERIFY(rig.engine.pendingSnoozes().empty());
    }

    // Each slot keeps its own snooze; a new firing of the slot replaces it.
    void twoSlotsSnoozeApart()
    {
        Rig rig;
        rig.arm(0, 0, QTime(7, 0));
        rig.arm(0, 1, QTime(7, 5));
        rig.tickAt(monday(QTime(7, 0)));
        rig.engine.snooze(); // first slot again at 7:10
        rig.tickThrough(monday(QTime(7, 0, 0, 500)), monday(QTime(7, 5)));
        rig.clock.set(monday(QTime(7, 6)));
        rig.engine.snooze(); // second slot again at 7:16
        QCOMPARE(rig.engine.pendingSnoozes().size(), std::size_t(2));

        rig.actions.log.clear();
        rig.tickThrough(monday(QTime(7, 5, 0, 500)), monday(QTime(7, 20)));
        QCOMPARE(rig.actions.log.filter("showAlarmNotification"),
                 (QStringList{"showAlarmNotification 0 0 07:00:00", "showAlarmNotification 0 1 07:05:00"}));

        // The second slot, snoozed again until 7:30, is moved to ring on its
        // own at 7:25: that firing replaces the snooze.
        rig.engine.snooze();
        rig.model.week[0].secondAlarmTime = QTime(7, 25);
        rig.actions.log.clear();
        rig.tickThrough(monday(QTime(7, 20, 0, 500)), monday(QTime(7, 45)));
        QCOMPARE(rig.actions.log.filter("showAlarmNotification"), QStringList{"showAlarmNotification 0 1 07:25:00"});
    }

    // A snoozed firing follows the tick's rules: within the catch-up it rings
    // late, beyond it it is reported as missed.
    void snoozeAcrossASleep_data()
    {
        QTest::addColumn<QDateTime>("wake");
        QTest::addColumn<int>("rings");
        QTest::addColumn<int>("missed");
        // Snoozed at 7:00 until 7:10.
        QTest::newRow("woken before it") << monday(QTime(7, 9, 59)) << 0 << 0;
        QTest::newRow("woken 4 min after it") << monday(QTime(7, 14)) << 1 << 0;
        QTest::newRow("woken 10 min after it") << monday(QTime(7, 20)) << 0 << 1;
        QTest::newRow("woken 8 days later") << QDateTime(kMonday.addDays(8), QTime(7, 20)) << 0 << 0;
    }
    void snoozeAcrossASleep()
    {
        QFETCH(QDateTime, wake);
        QFETCH(int, rings);
        QFETCH(int, missed);
        Rig rig;
        rig.arm(0, 0, QTime(7, 0));
        rig.tickAt(monday(QTime(7, 0)));
        rig.model.week[0].firstAlarmOn = kUnchecked; // only the snooze is left to ring
        rig.engine.snooze();
        rig.tickAt(wake);
        QCOMPARE(rig.firings() - 1, rings);
        QCOMPARE(rig.actions.missedReports.size(), missed);
        if (missed) {
            const MissedAlarm m = rig.actions.missedReports.first().first();
            QVERIFY(m.snoozed);
            QCOMPARE(m.dayIndex, 0);
            QCOMPARE(m.slot, 0);
            QCOMPARE(m.slotTime, QTime(7, 0));
            QCOMPARE(m.due, monday(QTime(7, 10)));
        }
        QCOMPARE(rig.engine.pendingSnoozes().empty(), wake > monday(QTime(7, 10)));
    }

    // Closing the notification answers the alarm as "Stop" does, but for the
    // slots that only the hidden button stops: those show it again and ring
    // on (snooze still works). With nothing ringing, nothing happens.
    void notificationClosedByUser_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("stops");
        QTest::newRow("Monday's first") << 0 << 0 << true;
        QTest::newRow("Friday's first") << 4 << 0 << false;
        QTest::newRow("Friday's second") << 4 << 1 << false;
        QTest::newRow("Saturday's first") << 5 << 0 << false;
        QTest::newRow("Saturday's second") << 5 << 1 << true;
    }
    void notificationClosedByUser()
    {
        QFETCH(int, day);
        QFETCH(int, slot);
        QFETCH(bool, stops);
        Rig rig;
        rig.arm(day, slot, QTime(6, 45));
        rig.tickAt(dateOfDay(day), QTime(6, 44));
        rig.engine.notificationClosedByUser();
        QVERIFY(rig.actions.log.isEmpty());
        rig.tickAt(dateOfDay(day), QTime(6, 45));

        rig.actions.log.clear();
        rig.engine.notificationClosedByUser();
        const QString shownAgain = QStringLiteral("showAlarmNotification %1 %2 06:45:00").arg(day).arg(slot);
        QCOMPARE(rig.actions.log, stops ? kDismissal : QStringList{shownAgain});
        rig.actions.log.clear();
        rig.engine.snooze();
        QCOMPARE(rig.actions.log, stops ? QStringList() : kDismissal);
    }
};

QTEST_GUILESS_MAIN(SnoozeTest)
#include "test_snooze.moc"
