// SPDX-License-Identifier: GPL-3.0-or-later
// Alarms that fell in seconds the tick dropped (a sleeping machine, a stopped
// process, a clock set forward) are reported once; a clock set back reports
// nothing, and seconds within the catch-up still ring.
#include "engine_rig.h"

#include "engine/local_seconds.h"

#include <QTest>
#include <QTimeZone>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// Drives a Rig through two ticks with a gap between them and checks which armed slots ring at the
// second tick and which come back in one missed report. The schedule is the same in every row:
// Monday 7:00 and 7:30, Tuesday 0:10, Sunday 23:00, and two Wednesday slots that are grayed or
// unchecked. Only the two tick times vary. A second test compares the seconds at which a rig
// ticking once per second fires with the due times that a rig sleeping through the same span
// reports, across both Berlin clock changes.
const QTimeZone kBerlin("Europe/Berlin");

// Day/slot followed by the due time with weekday and date, the form the rows expect.
QString describe(const MissedAlarm &m)
{
    return QStringLiteral("%1/%2 %3").arg(m.dayIndex).arg(m.slot).arg(m.due.toString("ddd yyyy-MM-dd HH:mm:ss"));
}

// Local time n days after kMonday; n of 7 or more lands in the following week, as in the
// week's-end rows.
QDateTime on(int daysFromMonday, const QTime &time) { return QDateTime(kMonday.addDays(daysFromMonday), time); }

} // namespace

class MissedAlarmsTest : public QObject {
    Q_OBJECT
private slots:
    void afterAGap_data()
    {
        QTest::addColumn<QDateTime>("lastTick");
        QTest::addColumn<QDateTime>("nextTick");
        QTest::addColumn<int>("rings");
        QTest::addColumn<QStringList>("missed");
        const QTime seven(7, 0);
        // Due 2 minutes before the waking tick: still within the catch-up, so it rings and is not
        // reported.
        QTest::newRow("slept 4 min") << on(0, QTime(6, 58)) << on(0, QTime(7, 2)) << 1 << QStringList{};
        QTest::newRow("slept 6 min") << on(0, QTime(6, 59, 30)) << on(0, QTime(7, 5, 30)) << 0
                                     << QStringList{"0/0 Mon 2026-12-07 07:00:00"};
        // 5 minutes and 1 second past due is beyond the catch-up, so the alarm is reported instead
        // of rung.
        QTest::newRow("5 min and 1 s late")
            << on(0, QTime(6, 55)) << on(0, QTime(7, 5, 1)) << 0 << QStringList{"0/0 Mon 2026-12-07 07:00:00"};
        QTest::newRow("slept 3 hours") << on(0, QTime(4, 10)) << on(0, QTime(7, 10)) << 0
                                       << QStringList{"0/0 Mon 2026-12-07 07:00:00"};
        QTest::newRow("two slots in one gap")
            << on(0, QTime(6, 0)) << on(0, QTime(9, 0)) << 0
            << QStringList{"0/0 Mon 2026-12-07 07:00:00", "0/1 Mon 2026-12-07 07:30:00"};
        // The gap crosses into Tuesday, so Tuesday's 0:10 is missed; Monday's slots were already
        // past at 23:00 and are not.
        QTest::newRow("across midnight") << on(0, QTime(23, 0)) << on(1, QTime(2, 0)) << 0
                                         << QStringList{"1/0 Tue 2026-12-08 00:10:00"};
        // Day index 0 here is the Monday of the next week, 2026-12-14.
        QTest::newRow("across the week's end")
            << on(6, QTime(22, 0)) << on(7, QTime(8, 0)) << 0
            << QStringList{"6/0 Sun 2026-12-13 23:00:00", "0/0 Mon 2026-12-14 07:00:00", "0/1 Mon 2026-12-14 07:30:00"};
        // Only the last seven days count.
        QTest::newRow("slept nine days") << on(0, QTime(6, 0)) << on(9, QTime(6, 0)) << 0
                                         << QStringList{"6/0 Sun 2026-12-13 23:00:00", "0/0 Mon 2026-12-14 07:00:00",
                                                        "0/1 Mon 2026-12-14 07:30:00", "1/0 Tue 2026-12-15 00:10:00"};
        // The slot that rings now is not also reported from a week ago.
        QTest::newRow("slept a week to the second")
            << on(0, QTime(6, 59, 59)) << on(7, seven) << 1
            << QStringList{"0/1 Mon 2026-12-07 07:30:00", "1/0 Tue 2026-12-08 00:10:00", "6/0 Sun 2026-12-13 23:00:00"};
        // A tick earlier than the previous one: 7:00 and 7:30 lie between 6:00 and 9:00, but
        // moving backwards reports nothing.
        QTest::newRow("clock set back") << on(0, QTime(9, 0)) << on(0, QTime(6, 0)) << 0 << QStringList{};
        QTest::newRow("clock set back a day") << on(1, QTime(9, 0)) << on(0, QTime(6, 0)) << 0 << QStringList{};
        // Both Wednesday slots fall inside the gap, but grayed and unchecked slots are not
        // reported.
        QTest::newRow("grayed and unchecked") << on(2, QTime(6, 0)) << on(2, QTime(9, 0)) << 0 << QStringList{};
    }
    void afterAGap()
    {
        QFETCH(QDateTime, lastTick);
        QFETCH(QDateTime, nextTick);
        QFETCH(int, rings);
        QFETCH(QStringList, missed);
        // A fresh rig for each row.
        Rig rig;
        rig.arm(0, 0, QTime(7, 0));
        rig.arm(0, 1, QTime(7, 30));
        rig.arm(1, 0, QTime(0, 10));
        rig.arm(2, 0, QTime(7, 0), kGrayed);
        rig.arm(2, 1, QTime(8, 0), kUnchecked);
        rig.arm(6, 0, QTime(23, 0));

        // The first tick only sets the point the gap is measured from; the rows pick times at
        // which nothing rings.
        rig.tickAt(lastTick);
        QCOMPARE(rig.firings(), 0);
        rig.tickAt(nextTick);
        QCOMPARE(rig.firings(), rings);
        QStringList reported;
        for (const auto &report : rig.actions.missedReports) {
            for (const MissedAlarm &m : report) {
                reported << describe(m);
                // No row involves a snooze or a clock change, so each due time of day equals its
                // slot's time.
                QVERIFY(!m.snoozed);
                QCOMPARE(m.slotTime, m.due.time());
            }
        }
        QCOMPARE(reported, missed);
        // One report for the whole gap, after the tick's firings.
        QCOMPARE(rig.actions.missedReports.size(), missed.isEmpty() ? 0 : 1);
        if (!missed.isEmpty())
            QCOMPARE(rig.actions.log.last(), QString("reportMissedAlarms %1").arg(missed.size()));

        // Reported once: the ticks after it find nothing new.
        rig.tickThrough(nextTick.addMSecs(500), nextTick.addSecs(3));
        QCOMPARE(rig.actions.missedReports.size(), missed.isEmpty() ? 0 : 1);
    }

    // A long sleep over a clock change reports the very seconds at which the
    // tick, had it run every second, would have fired.
    void clockChangeInTheGap_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<QDateTime>("to");
        QTest::addColumn<int>("expected");
        QTest::newRow("forward: 02:30 is due at 03:00") << QDateTime(QDate(2026, 3, 28), QTime(23, 0), kBerlin)
                                                        << QDateTime(QDate(2026, 3, 29), QTime(5, 0), kBerlin) << 3;
        QTest::newRow("back: 02:30 comes twice and rings once")
            << QDateTime(QDate(2026, 10, 24), QTime(23, 0), kBerlin)
            << QDateTime(QDate(2026, 10, 25), QTime(5, 0), kBerlin) << 3;
    }
    void clockChangeInTheGap()
    {
        QFETCH(QDateTime, from);
        QFETCH(QDateTime, to);
        QFETCH(int, expected);
        // Saturday 23:59:59, Sunday 2:30 and Sunday 4:00: one slot before midnight, one inside the
        // hour a clock change skips or repeats, and one after it.
        const auto armSundayNight = [](Rig &rig) {
            rig.arm(6, 0, QTime(2, 30));
            rig.arm(6, 1, QTime(4, 0));
            rig.arm(5, 1, QTime(23, 59, 59));
        };
        Rig ticking;
        armSundayNight(ticking);
        QList<std::int64_t> fired;
        // Every epoch second of the span, ends included; a second is recorded once if anything
        // fired in it.
        for (std::int64_t s = from.toSecsSinceEpoch(); s <= to.toSecsSinceEpoch(); ++s) {
            const int before = ticking.firings();
            ticking.tickAt(atEpochSecond(s, from));
            if (ticking.firings() > before)
                fired << s;
        }

        Rig asleep;
        armSundayNight(asleep);
        asleep.tickAt(from);
        // Wakes just after the catch-up has left the whole span behind.
        asleep.tickAt(to.addSecs(AlarmEngine::kCatchUpSeconds + 1));
        QCOMPARE(asleep.firings(), 0);
        QCOMPARE(asleep.actions.missedReports.size(), 1);
        QList<std::int64_t> reported;
        for (const MissedAlarm &m : asleep.actions.missedReports.first()) {
            reported << m.due.toSecsSinceEpoch();
            // Due times keep the zone of the ticks.
            QCOMPARE(m.due.timeZone(), kBerlin);
        }
        QCOMPARE(fired.size(), expected);
        // In spring the nonexistent 02:30 is reported at the second it would have fired, and in
        // autumn once, matching the ticking rig second for second.
        QCOMPARE(reported, fired);
    }
};

QTEST_GUILESS_MAIN(MissedAlarmsTest)
#include "test_missed_alarms.moc"
