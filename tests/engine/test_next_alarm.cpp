// SPDX-License-Identifier: GPL-3.0-or-later
// The next alarm: which armed slot or snooze rings first after now, and that
// it is the second at which the tick really fires, across clock changes.
#include "engine_rig.h"

#include "engine/local_seconds.h"
#include "engine/next_alarm.h"

#include <QTest>
#include <QTimeZone>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// Checks nextAlarm, which picks the earliest second that will ring from a schedule, a moment and
// optional pending snoozes, and checks that answer against the engine itself. Schedules are built
// from compact strings by armAll, and results are compared as the strings describe produces. Rows
// cover the week's wrap-around, the current second counting as past, grayed slots, snoozes, Berlin
// and Lord Howe clock changes, and a fixed offset. The last test ticks a Rig every second and
// requires it to fire exactly at the chain of seconds nextAlarm predicts, each asked from the
// previous answer's moment.
const QTimeZone kBerlin("Europe/Berlin");
const QTimeZone kLordHowe("Australia/Lord_Howe");

// "d/s hh:mm:ss v": day d's slot s (0 first, 1 second) at that time, armed
// with check value v.
void armAll(ScheduleModel &model, const QStringList &arms)
{
    // Each entry overwrites one slot's time and check value in model.week, and a later entry for
    // the same slot replaces an earlier one. Slots no entry names keep a fresh ScheduleModel's
    // state, which rings nothing, as the "none armed" row shows. The rows use value 1 for a slot
    // that rings, 2 for grayed and 0 for unchecked.
    for (const QString &arm : arms) {
        const QStringList f = arm.split(u' ');
        const QStringList ds = f[0].split(u'/');
        DaySchedule &day = model.week[ds[0].toInt()];
        const int slot = ds[1].toInt();
        (slot == 0 ? day.firstAlarmTime : day.secondAlarmTime) = QTime::fromString(f[1], "HH:mm:ss");
        (slot == 0 ? day.firstAlarmOn : day.secondAlarmOn) = static_cast<CheckValue>(f[2].toInt());
    }
}

// "d/s Mon 2026-12-07 07:00:00", with " snoozed" for a snooze, or "none".
QString describe(const std::optional<NextAlarm> &next)
{
    // An empty optional prints as "none", so rows can expect no alarm.
    if (!next)
        return QStringLiteral("none");
    return QStringLiteral("%1/%2 %3%4")
        .arg(next->dayIndex)
        .arg(next->slot)
        .arg(next->at.toString("ddd yyyy-MM-dd HH:mm:ss"))
        .arg(next->snoozed ? " snoozed" : "");
}

// A local-time moment; rows that need a zone or offset build their QDateTime directly.
QDateTime at(const QDate &date, const QTime &time) { return QDateTime(date, time); }

} // namespace

class NextAlarmTest : public QObject {
    Q_OBJECT
private slots:
    // Fails at once with a clear message when the system lacks a zone that later rows depend on.
    void initTestCase()
    {
        QVERIFY2(kBerlin.isValid(), "the tzdata package provides Europe/Berlin");
        QVERIFY2(kLordHowe.isValid(), "the tzdata package provides Australia/Lord_Howe");
    }

    void nextAlarm_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("arms");
        QTest::addColumn<QString>("expected");
        const QDateTime mondaySix = at(kMonday, QTime(6, 0));
        QTest::newRow("none armed") << mondaySix << QStringList{} << "none";
        QTest::newRow("today later") << mondaySix << QStringList{"0/0 07:00:00 1"} << "0/0 Mon 2026-12-07 07:00:00";
        QTest::newRow("the earlier of today's two")
            << mondaySix << QStringList{"0/0 09:00:00 1", "0/1 08:00:00 1"} << "0/1 Mon 2026-12-07 08:00:00";
        QTest::newRow("tomorrow") << at(kMonday, QTime(8, 0)) << QStringList{"0/0 07:00:00 1", "1/0 06:30:00 1"}
                                  << "1/0 Tue 2026-12-08 06:30:00";
        QTest::newRow("a week ahead") << at(kMonday, QTime(8, 0)) << QStringList{"0/0 07:00:00 1"}
                                      << "0/0 Mon 2026-12-14 07:00:00";
        // At 400 ms into 7:00:00 that second already counts as past, so the next ring is a week
        // later.
        QTest::newRow("the current second is past")
            << at(kMonday, QTime(7, 0, 0, 400)) << QStringList{"0/0 07:00:00 1"} << "0/0 Mon 2026-12-14 07:00:00";
        // One millisecond before 7:00:00 the alarm is still ahead today.
        QTest::newRow("the next second") << at(kMonday, QTime(6, 59, 59, 999)) << QStringList{"0/0 07:00:00 1"}
                                         << "0/0 Mon 2026-12-07 07:00:00";
        // The grayed Monday slot is skipped, so Wednesday's checked slot comes first.
        QTest::newRow("grayed counts as off")
            << mondaySix << QStringList{"0/0 07:00:00 2", "2/1 07:00:00 1"} << "2/1 Wed 2026-12-09 07:00:00";
        QTest::newRow("only grayed and unchecked")
            << mondaySix << QStringList{"0/0 07:00:00 2", "3/1 07:00:00 0"} << "none";
        // dateOfDay(6) here is Sunday 2026-12-13; Monday's slot wraps to the following Monday.
        QTest::newRow("Sunday night to Monday")
            << at(dateOfDay(6), QTime(23, 0)) << QStringList{"0/0 07:00:00 1"} << "0/0 Mon 2026-12-14 07:00:00";
        // From Sunday, Saturday's midnight slot is six days ahead, on 2026-12-19.
        QTest::newRow("Saturday from Sunday")
            << at(dateOfDay(6), QTime(1, 0)) << QStringList{"5/1 00:00:00 1"} << "5/1 Sat 2026-12-19 00:00:00";
        // Listed second, slot 0 still wins: when two slots share a second, the first slot is
        // named.
        QTest::newRow("both slots in one second: the first")
            << mondaySix << QStringList{"3/1 07:00:00 1", "3/0 07:00:00 1"} << "3/0 Thu 2026-12-10 07:00:00";
    }
    void nextAlarm()
    {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, arms);
        QFETCH(QString, expected);
        ScheduleModel model;
        armAll(model, arms);
        // Qualified because the slot named nextAlarm would otherwise hide the free function.
        const auto next = morrowtone::nextAlarm(model, now);
        QCOMPARE(describe(next), expected);
        if (next) {
            // epochSecond always matches `at`; with no snooze or clock change in these rows, `at`
            // also shows the slot's own time.
            QCOMPARE(next->epochSecond, next->at.toSecsSinceEpoch());
            QCOMPARE(next->slotTime, next->at.time());
        }
    }

    void pendingSnoozeCounts()
    {
        ScheduleModel model;
        armAll(model, {"0/0 07:30:00 1"});
        const QDateTime now = at(kMonday, QTime(7, 5));
        // Epoch second of a Monday local time, the form in which a PendingSnooze holds its due
        // time.
        const auto dueAt = [&](const QTime &t) { return at(kMonday, t).toSecsSinceEpoch(); };
        // Monday's first slot rang at 7:00 and was snoozed until 7:10.
        const PendingSnooze snoozed{0, 0, QTime(7, 0), dueAt(QTime(7, 10))};
        // The 7:10 snooze beats the 7:30 slot and is reported with the snooze's own day and slot,
        // marked snoozed.
        QCOMPARE(describe(morrowtone::nextAlarm(model, now, std::vector{snoozed})),
                 "0/0 Mon 2026-12-07 07:10:00 snoozed");
        // slotTime stays the snoozed slot's 7:00 while `at` is 7:10.
        QCOMPARE(morrowtone::nextAlarm(model, now, std::vector{snoozed})->slotTime, QTime(7, 0));
        // A snooze later than the next slot does not come first.
        const PendingSnooze late{0, 1, QTime(7, 0), dueAt(QTime(7, 40))};
        // The 7:40 snooze loses to the 7:30 slot.
        QCOMPARE(describe(morrowtone::nextAlarm(model, now, std::vector{late})), "0/0 Mon 2026-12-07 07:30:00");
        // A slot and a snooze in one second: the slot fires first.
        const PendingSnooze same{4, 0, QTime(7, 20), dueAt(QTime(7, 30))};
        // This snooze, though from another day, is due at 7:30 like Monday's slot 0; the scheduled
        // slot wins the tie.
        QCOMPARE(describe(morrowtone::nextAlarm(model, now, std::vector{same})), "0/0 Mon 2026-12-07 07:30:00");
        // With nothing armed the snooze alone is next.
        QCOMPARE(describe(morrowtone::nextAlarm(ScheduleModel{}, now, std::vector{late})),
                 "0/1 Mon 2026-12-07 07:40:00 snoozed");
    }

    // Europe/Berlin: on 2026-03-29 the clock goes from 02:00 to 03:00, on
    // 2026-10-25 from 03:00 back to 02:00. Australia/Lord_Howe: on 2026-10-04
    // from 02:00 to 02:30. `shown`: the local time at which it rings.
    void clockChanges_data()
    {
        QTest::addColumn<QDateTime>("now");
        QTest::addColumn<QStringList>("arms");
        QTest::addColumn<QDateTime>("expectedUtc");
        QTest::addColumn<QTime>("shown");
        const QDate spring(2026, 3, 29);
        const QDate autumn(2026, 10, 25);
        // Berlin local times. Rows that need a particular pass of the repeated autumn hour are
        // built from UTC instead.
        const auto berlin = [](const QDate &d, const QTime &t) { return QDateTime(d, t, kBerlin); };
        const auto utc = [](const QDate &d, const QTime &t) { return QDateTime(d, t, Qt::UTC); };
        // 02:30 does not exist on 2026-03-29; it rings at 01:00 UTC, shown as 03:00, the same
        // second as the 03:00 slot in the next row.
        QTest::newRow("a skipped time rings at the first second after the change")
            << berlin(spring.addDays(-1), QTime(12, 0)) << QStringList{"6/0 02:30:00 1"} << utc(spring, QTime(1, 0))
            << QTime(3, 0);
        QTest::newRow("the first second after the gap")
            << berlin(spring.addDays(-1), QTime(12, 0)) << QStringList{"6/0 03:00:00 1"} << utc(spring, QTime(1, 0))
            << QTime(3, 0);
        // Asked at 03:00 on the change day, the skipped 02:30 would ring in that very second,
        // which counts as past. The next ring is therefore a week later, at 00:30 UTC, 02:30
        // summer time.
        QTest::newRow("a skipped time after the change: the week after")
            << berlin(spring, QTime(3, 0)) << QStringList{"6/0 02:30:00 1"} << utc(spring.addDays(7), QTime(0, 30))
            << QTime(2, 30);
        // Lord Howe jumps from 02:00 to 02:30, so 02:10 rings at 02:30, which is 15:30 UTC on the
        // day before.
        QTest::newRow("a half-hour change skips a time")
            << QDateTime(QDate(2026, 10, 3), QTime(12, 0), kLordHowe) << QStringList{"6/0 02:10:00 1"}
            << utc(QDate(2026, 10, 3), QTime(15, 30)) << QTime(2, 30);
        // At 01:00 the first pass of 02:30 is next, at 00:30 UTC in summer time.
        QTest::newRow("a repeated time, first") << berlin(autumn, QTime(1, 0)) << QStringList{"6/0 02:30:00 1"}
                                                << utc(autumn, QTime(0, 30)) << QTime(2, 30);
        // 00:45 UTC is 02:45 on the first pass, after 02:30 has rung. The second pass of 02:30
        // (01:30 UTC) does not ring, so the answer moves a week on.
        QTest::newRow("a repeated time rings once: not again an hour later")
            << QDateTime(utc(autumn, QTime(0, 45))).toTimeZone(kBerlin) << QStringList{"6/0 02:30:00 1"}
            << utc(autumn.addDays(7), QTime(1, 30)) << QTime(2, 30);
        // 01:45 UTC is 02:45 on the second pass, past both; next week's 02:30 in winter time is
        // 01:30 UTC.
        QTest::newRow("after both") << QDateTime(utc(autumn, QTime(1, 45))).toTimeZone(kBerlin)
                                    << QStringList{"6/0 02:30:00 1"} << utc(autumn.addDays(7), QTime(1, 30))
                                    << QTime(2, 30);
        // A UTC-5 fixed offset with no zone rules: 07:00 local is 12:00 UTC.
        QTest::newRow("a fixed offset") << QDateTime(kMonday, QTime(6, 0), Qt::OffsetFromUTC, -5 * 3600)
                                        << QStringList{"0/0 07:00:00 1"} << utc(kMonday, QTime(12, 0)) << QTime(7, 0);
    }
    void clockChanges()
    {
        QFETCH(QDateTime, now);
        QFETCH(QStringList, arms);
        QFETCH(QDateTime, expectedUtc);
        QFETCH(QTime, shown);
        ScheduleModel model;
        armAll(model, arms);
        const auto next = morrowtone::nextAlarm(model, now);
        QVERIFY(next);
        QCOMPARE(next->epochSecond, expectedUtc.toSecsSinceEpoch());
        QCOMPARE(next->at.toSecsSinceEpoch(), next->epochSecond);
        QCOMPARE(next->at.time(), shown);
        // `at` comes back in now's time spec, so it displays in the same clock the caller used.
        QCOMPARE(next->at.timeSpec(), now.timeSpec());
    }

    // Ticking every second through a span, the engine fires exactly at the
    // seconds that the next alarm, asked from the start and then after each
    // firing, names.
    void engineFiresAtTheNextAlarm_data()
    {
        QTest::addColumn<QDateTime>("from");
        QTest::addColumn<int>("hours");
        QTest::addColumn<QStringList>("arms");
        // The rows starting Saturday 23:00 cover Saturday's last second, Sunday 02:30 and 03:00
        // around the change, and end before Monday's midnight slot.
        const QStringList sundayNight{"6/0 02:30:00 1", "6/1 03:00:00 1", "5/1 23:59:59 1", "0/0 00:00:00 1"};
        // In spring 02:30 and 03:00 both fall on the first second after the gap, so that second
        // fires twice.
        QTest::newRow("Berlin, clock forward")
            << QDateTime(QDate(2026, 3, 28), QTime(23, 0), kBerlin) << 6 << sundayNight;
        // In autumn the local time passes 02:30 twice, yet the engine must fire it once.
        QTest::newRow("Berlin, clock back")
            << QDateTime(QDate(2026, 10, 24), QTime(23, 0), kBerlin) << 6 << sundayNight;
        QTest::newRow("Lord Howe, half an hour forward")
            << QDateTime(QDate(2026, 10, 3), QTime(23, 0), kLordHowe) << 6
            << QStringList{"6/0 02:10:00 1", "6/1 02:30:00 1", "5/1 23:59:59 1"};
        // Lord Howe goes back from 02:00 to 01:30, so 01:45 is shown twice.
        QTest::newRow("Lord Howe, half an hour back") << QDateTime(QDate(2026, 4, 4), QTime(23, 0), kLordHowe) << 6
                                                      << QStringList{"6/0 01:45:00 1", "6/1 02:00:00 1"};
        // From Sunday 22:00 past midnight into Monday, crossing from day 6 to day 0.
        QTest::newRow("Berlin, over a week's end") << QDateTime(QDate(2026, 10, 25), QTime(22, 0), kBerlin) << 4
                                                   << QStringList{"6/1 23:00:00 1", "0/0 00:00:00 1", "0/1 01:00:00 1"};
        // The unchecked 08:00 entry replaces the earlier 07:00 entry for slot 1, so only slot 0
        // rings.
        QTest::newRow("local time") << QDateTime(kMonday, QTime(6, 0)) << 3
                                    << QStringList{"0/0 07:00:00 1", "0/1 07:00:00 1", "0/1 08:00:00 0"};
    }
    void engineFiresAtTheNextAlarm()
    {
        QFETCH(QDateTime, from);
        QFETCH(int, hours);
        QFETCH(QStringList, arms);
        Rig rig;
        armAll(rig.model, arms);
        const std::int64_t first = from.toSecsSinceEpoch();
        // End of the span, included.
        const std::int64_t last = first + hours * 3600;

        QList<std::int64_t> fired;
        // Sets the starting point; firings are collected from the next second on.
        rig.tickAt(from);
        for (std::int64_t s = first + 1; s <= last; ++s) {
            const int before = rig.firings();
            rig.tickAt(atEpochSecond(s, from));
            // One entry per firing, so two slots in one second push that second twice.
            for (int i = before; i < rig.firings(); ++i)
                fired << s;
        }

        QList<std::int64_t> predicted;
        // Each query starts at the previous answer's moment. That second counts as past, so the
        // chain advances instead of naming the same alarm again.
        for (auto next = morrowtone::nextAlarm(rig.model, from); next && next->epochSecond <= last;
             next = morrowtone::nextAlarm(rig.model, next->at))
            predicted << next->epochSecond;
        // Two slots in one second fire twice in it; the next alarm names it once.
        fired.erase(std::unique(fired.begin(), fired.end()), fired.end());
        // Guards against a span with no firings passing by matching an empty prediction.
        QVERIFY(!fired.isEmpty());
        QCOMPARE(fired, predicted);
    }
};

QTEST_GUILESS_MAIN(NextAlarmTest)
#include "test_next_alarm.moc"
