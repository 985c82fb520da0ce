// SPDX-License-Identifier: GPL-3.0-or-later
// A change of the clock's offset from UTC (summer time, a new time zone) is
// not a jump of the clock: what rings when the local time moves while the
// seconds go on, against real jumps of the same size.
#include "engine_rig.h"

#include "engine/local_seconds.h"

#include <QTest>
#include <QTimeZone>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

// Checks that the engine tells a change of UTC offset apart from a jump of the clock. A Rig ticks
// every second for an hour, then once at a second moment, then every second for three hours, and
// each notification is logged with its slot and the local time it was heard. When the epoch
// seconds run on and only the offset moves, slots the local time skips ring at once and slots it
// shows again do not ring again. When the epoch seconds themselves jump beyond the catch-up, the
// skipped slots are reported missed, and a clock set back lets an hour ring again.
const QTimeZone kBerlin("Europe/Berlin");
const QTimeZone kNewYork("America/New_York");
const QTimeZone kLordHowe("Australia/Lord_Howe");

QDateTime inZone(const QDate &date, const QTime &time, const QTimeZone &zone) { return QDateTime(date, time, zone); }
// A time of a repeated hour (which QDateTime would take as its second
// pass), from the UTC time.
QDateTime utcIn(const QDate &date, const QTime &utc, const QTimeZone &zone)
{
    // The UTC time picks which pass of a repeated hour is meant.
    return QDateTime(date, utc, Qt::UTC).toTimeZone(zone);
}
// A fixed offset in whole hours, standing for a clock whose time zone setting changed.
QDateTime atOffset(const QDate &date, const QTime &time, int hours)
{
    return QDateTime(date, time, Qt::OffsetFromUTC, hours * 3600);
}

// Day/slot and slot time; firings and missed reports are both compared in this form.
QString slotName(int dayIndex, int slot, const QTime &time)
{
    return QStringLiteral("%1/%2 %3").arg(dayIndex).arg(slot).arg(time.toString(QStringLiteral("HH:mm:ss")));
}

// "d/s hh:mm:ss": day d's slot s (0 first, 1 second) armed at that time.
void armAll(Rig &rig, const QStringList &arms)
{
    // There is no check value field: each slot is armed with rig.arm's default.
    for (const QString &arm : arms) {
        const QStringList f = arm.split(u' ');
        const QStringList ds = f[0].split(u'/');
        rig.arm(ds[0].toInt(), ds[1].toInt(), QTime::fromString(f[1], QStringLiteral("HH:mm:ss")));
    }
}

} // namespace

class OffsetChangesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        for (const QTimeZone &zone : {kBerlin, kNewYork, kLordHowe})
            QVERIFY2(zone.isValid(), "the tzdata package provides the zones");
    }

    // The engine ticks every second for an hour up to `previous`, then once
    // at `next` (the UTC step between them is next - previous), then every
    // second for three hours. `rung`: each firing, "d/s slot time at the
    // clock's local time"; `missed`: the slots reported missed.
    void offsetChanges_data()
    {
        QTest::addColumn<QDateTime>("previous");
        QTest::addColumn<QDateTime>("next");
        QTest::addColumn<QStringList>("arms");
        QTest::addColumn<QStringList>("rung");
        QTest::addColumn<QStringList>("missed");
        // Each change date is a Sunday, which is why the change rows arm day 6.
        const QDate berlinSpring(2027, 3, 28), berlinAutumn(2027, 10, 31), newYorkSpring(2027, 3, 14);
        const QDate lordHoweSpring(2027, 10, 3), lordHoweAutumn(2027, 4, 4);
        const QDate monday(2026, 12, 7);

        // 01:59:59 to 03:00 is one real second; both slots in the skipped hour ring together at
        // 03:00, each named by its own slot time.
        QTest::newRow("summer time begins: the skipped hour rings at 03:00")
            << inZone(berlinSpring, QTime(1, 59, 59), kBerlin) << inZone(berlinSpring, QTime(3, 0), kBerlin)
            << QStringList{"6/0 02:00:00", "6/1 02:59:59"}
            << QStringList{"6/0 02:00:00 at 03:00:00", "6/1 02:59:59 at 03:00:00"} << QStringList{};
        // Slots on either edge of the gap ring at their own times, once each.
        QTest::newRow("summer time begins: either side of the gap")
            << inZone(berlinSpring, QTime(1, 59, 59), kBerlin) << inZone(berlinSpring, QTime(3, 0), kBerlin)
            << QStringList{"6/0 01:59:59", "6/1 03:00:00"}
            << QStringList{"6/0 01:59:59 at 01:59:59", "6/1 03:00:00 at 03:00:00"} << QStringList{};
        // 00:59:59 UTC is 02:59:59 summer time and 01:00 UTC is 02:00 winter time. 02:30 rang on
        // the first pass in the first hour and must not ring on the second.
        QTest::newRow("summer time ends: the repeated hour rings once")
            << utcIn(berlinAutumn, QTime(0, 59, 59), kBerlin) << utcIn(berlinAutumn, QTime(1, 0), kBerlin)
            << QStringList{"6/0 02:30:00", "6/1 03:00:00"}
            << QStringList{"6/0 02:30:00 at 02:30:00", "6/1 03:00:00 at 03:00:00"} << QStringList{};
        QTest::newRow("New York, summer time begins")
            << inZone(newYorkSpring, QTime(1, 59, 59), kNewYork) << inZone(newYorkSpring, QTime(3, 0), kNewYork)
            << QStringList{"6/0 02:15:00"} << QStringList{"6/0 02:15:00 at 03:00:00"} << QStringList{};
        // Lord Howe skips 02:00 to 02:30 in one real second; both skipped slots ring at 02:30.
        QTest::newRow("Lord Howe, half an hour skipped")
            << inZone(lordHoweSpring, QTime(1, 59, 59), kLordHowe) << inZone(lordHoweSpring, QTime(2, 30), kLordHowe)
            << QStringList{"6/0 02:00:00", "6/1 02:29:59"}
            << QStringList{"6/0 02:00:00 at 02:30:00", "6/1 02:29:59 at 02:30:00"} << QStringList{};
        // 14:59:59 UTC is 01:59:59 at +11 and 15:00 UTC is 01:30 at +10:30. 01:45 rang on the
        // first pass, and 02:00 rings only after the repeated half hour.
        QTest::newRow("Lord Howe, half an hour repeated")
            << utcIn(lordHoweAutumn.addDays(-1), QTime(14, 59, 59), kLordHowe)
            << utcIn(lordHoweAutumn.addDays(-1), QTime(15, 0), kLordHowe) << QStringList{"6/0 01:45:00", "6/1 02:00:00"}
            << QStringList{"6/0 01:45:00 at 01:45:00", "6/1 02:00:00 at 02:00:00"} << QStringList{};
        // 13:00 UTC to 13:00:01 UTC: one real second while the local time jumps six hours, so the
        // skipped 10:00 rings at once.
        QTest::newRow("time zone changed eastward")
            << atOffset(monday, QTime(8, 0), -5) << atOffset(monday, QTime(14, 0, 1), 1)
            << QStringList{"0/0 10:00:00", "0/1 16:00:00"}
            << QStringList{"0/0 10:00:00 at 14:00:01", "0/1 16:00:00 at 16:00:00"} << QStringList{};
        // Sunday 22:00 at UTC-5 is Monday 03:00 UTC, one second before 04:00:01 at UTC+1. The
        // skipped Sunday 23:00 and Monday 03:00 both ring across the day change.
        QTest::newRow("time zone changed eastward over midnight")
            << atOffset(monday.addDays(-1), QTime(22, 0), -5) << atOffset(monday, QTime(4, 0, 1), 1)
            << QStringList{"6/1 23:00:00", "0/0 03:00:00"}
            << QStringList{"6/1 23:00:00 at 04:00:01", "0/0 03:00:00 at 04:00:01"} << QStringList{};
        // 11:00 UTC to 11:00:01 UTC while local time falls back two hours. 13:30 rang at the old
        // offset and is shown again without ringing; 14:30 is reached for the first time.
        QTest::newRow("time zone changed westward: shown again, not rung again")
            << atOffset(monday, QTime(14, 0), 3) << atOffset(monday, QTime(12, 0, 1), 1)
            << QStringList{"0/0 13:30:00", "0/1 14:30:00"}
            << QStringList{"0/0 13:30:00 at 13:30:00", "0/1 14:30:00 at 14:30:00"} << QStringList{};
        // Two real hours pass, from 11:00 to 13:00 UTC. 07:00 at the old offset fell inside them
        // and is missed, while 10:00, passed only by the offset move, rings at 14:00.
        QTest::newRow("time zone changed eastward after two hours in the tray")
            << atOffset(monday, QTime(6, 0), -5) << atOffset(monday, QTime(14, 0), 1)
            << QStringList{"0/0 07:00:00", "0/1 10:00:00"} << QStringList{"0/1 10:00:00 at 14:00:00"}
            << QStringList{"0/0 07:00:00"};
        // Real jumps of the clock keep their rules.
        QTest::newRow("asleep over the change, woken within the catch-up")
            << inZone(berlinSpring, QTime(1, 58), kBerlin) << inZone(berlinSpring, QTime(3, 3), kBerlin)
            << QStringList{"6/0 02:30:00"} << QStringList{"6/0 02:30:00 at 03:03:00"} << QStringList{};
        // A real hour passes, from 00:30 to 01:30 UTC. 02:30 was due at 03:00 summer time and is
        // half an hour past on waking, so it is reported, not rung.
        QTest::newRow("asleep over the change, woken later")
            << inZone(berlinSpring, QTime(1, 30), kBerlin) << inZone(berlinSpring, QTime(3, 30), kBerlin)
            << QStringList{"6/0 02:30:00"} << QStringList{} << QStringList{"6/0 02:30:00"};
        // Same offset and a real hour skipped: 08:30 is missed.
        QTest::newRow("clock set forward an hour")
            << atOffset(monday, QTime(8, 0), 1) << atOffset(monday, QTime(9, 0), 1) << QStringList{"0/0 08:30:00"}
            << QStringList{} << QStringList{"0/0 08:30:00"};
        // Epoch seconds go back an hour. 08:30 rang in the first hour and rings again when the
        // clock reaches it the second time, unlike the westward offset change.
        QTest::newRow("clock set back an hour: the hour rings again")
            << atOffset(monday, QTime(9, 0), 1) << atOffset(monday, QTime(8, 0, 1), 1) << QStringList{"0/0 08:30:00"}
            << QStringList{"0/0 08:30:00 at 08:30:00", "0/0 08:30:00 at 08:30:00"} << QStringList{};
    }
    void offsetChanges()
    {
        QFETCH(QDateTime, previous);
        QFETCH(QDateTime, next);
        QFETCH(QStringList, arms);
        QFETCH(QStringList, rung);
        QFETCH(QStringList, missed);
        Rig rig;
        armAll(rig, arms);

        QStringList heard;
        // Runs one tick and turns each showAlarmNotification log line it added into "d/s slot time
        // at tick time". The log line's fields are the action name, day index, slot and slot time.
        const auto tickAt = [&](const QDateTime &t) {
            const qsizetype before = rig.actions.log.size();
            rig.tickAt(t);
            for (qsizetype i = before; i < rig.actions.log.size(); ++i) {
                const QStringList f = rig.actions.log[i].split(u' ');
                if (f[0] == u"showAlarmNotification")
                    heard << slotName(f[1].toInt(), f[2].toInt(), QTime::fromString(f[3], QStringLiteral("HH:mm:ss")))
                            + QStringLiteral(" at ") + t.time().toString(QStringLiteral("HH:mm:ss"));
            }
        };
        // One tick for each epoch second of the hour up to and including previous, built by
        // atEpochSecond relative to previous.
        for (std::int64_t s = previous.toSecsSinceEpoch() - 3600; s <= previous.toSecsSinceEpoch(); ++s)
            tickAt(atEpochSecond(s, previous));
        tickAt(next);
        // Three hours after next, every second, long enough for a slot shown again after a
        // westward move to ring a second time if the engine let it.
        for (std::int64_t s = next.toSecsSinceEpoch() + 1; s <= next.toSecsSinceEpoch() + 3 * 3600; ++s)
            tickAt(atEpochSecond(s, next));

        QStringList reported;
        for (const QList<MissedAlarm> &report : rig.actions.missedReports) {
            for (const MissedAlarm &m : report)
                reported << slotName(m.dayIndex, m.slot, m.slotTime);
        }
        // Joined, so a mismatch prints the whole sequence, order included.
        QCOMPARE(heard.join(u';'), rung.join(u';'));
        QCOMPARE(reported.join(u';'), missed.join(u';'));
    }
};

QTEST_GUILESS_MAIN(OffsetChangesTest)
#include "test_offset_changes.moc"
