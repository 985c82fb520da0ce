// SPDX-License-Identifier: GPL-3.0-or-later
// The notification bodies and the tray icon's tooltip.
#include "engine/alarm_texts.h"

#include <QTest>

using namespace morrowtone;

namespace {

// Checks the user-facing strings built from alarms against fixed English (United States) and
// German locales, so the expected day names and clock formats do not depend on the machine running
// the test. Each data slot fills a table of rows that the test slot of the same name fetches and
// compares. Day index 0 is Monday, as the rows show (4 is Friday, 6 Sunday). Missed alarms come
// out one per line in list order. The tray tooltip adds a wake note only when an alarm is set and
// wake support is known.
const QLocale kUs(QLocale::English, QLocale::UnitedStates);
const QLocale kGerman(QLocale::German, QLocale::Germany);
// A Monday, so kMonday.addDays(n) falls on day index n modulo 7; 2026-12-14 is the following
// Monday.
const QDate kMonday(2026, 12, 7);

// Takes the epoch second from `at` so the two fields always agree; slotTime is passed apart
// because a snooze rings at a moment other than its slot's time. Aggregate order: dayIndex, slot,
// slotTime, at, epochSecond, snoozed.
NextAlarm ringsAt(int dayIndex, int slot, const QDateTime &at, const QTime &slotTime, bool snoozed = false)
{
    return NextAlarm{dayIndex, slot, slotTime, at, at.toSecsSinceEpoch(), snoozed};
}

} // namespace

// Lets QTest columns and QFETCH hold these types, which QVariant cannot store without a declared
// metatype.
Q_DECLARE_METATYPE(std::optional<morrowtone::NextAlarm>)
Q_DECLARE_METATYPE(morrowtone::WakeSupport)

class AlarmTextsTest : public QObject {
    Q_OBJECT
private slots:
    void notificationBody_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<int>("dayIndex");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QString>("text");
        // Every expected time includes seconds; the US 12-hour clock writes 19:05:09 as 7:05:09
        // PM.
        QTest::newRow("Monday morning") << kUs << 0 << QTime(7, 0) << "Monday, 7:00:00 AM";
        QTest::newRow("Sunday evening") << kUs << 6 << QTime(19, 5, 9) << "Sunday, 7:05:09 PM";
        // Midnight is 12 AM on the 12-hour clock, not 0.
        QTest::newRow("midnight") << kUs << 4 << QTime(0, 0) << "Friday, 12:00:00 AM";
        // The German locale gives a 24-hour clock with a leading zero.
        QTest::newRow("German") << kGerman << 2 << QTime(7, 0) << "Mittwoch, 07:00:00";
    }
    void notificationBody()
    {
        QFETCH(QLocale, locale);
        QFETCH(int, dayIndex);
        QFETCH(QTime, time);
        QFETCH(QString, text);
        QCOMPARE(alarmNotificationBody(dayIndex, time, locale), text);
    }

    void missedBody()
    {
        // Items are day index, slot, slot time, due time and snoozed flag; the body prints each
        // item's slot time, so the snooze shows 7:30 although it was due at 7:40.
        const QList<MissedAlarm> missed = {
            {6, 0, QTime(23, 0), QDateTime(kMonday.addDays(6), QTime(23, 0)), false},
            {0, 0, QTime(7, 0), QDateTime(kMonday.addDays(7), QTime(7, 0)), false},
            // A snooze names the slot it snoozed, not when it was due.
            {0, 1, QTime(7, 30), QDateTime(kMonday.addDays(7), QTime(7, 40)), true},
        };
        QCOMPARE(missedAlarmsBody(missed, kUs), "Sunday, 11:00:00 PM\nMonday, 7:00:00 AM\nMonday, 7:30:00 AM");
        // A single item yields one line with no trailing newline.
        QCOMPARE(missedAlarmsBody(missed.mid(1, 1), kUs), "Monday, 7:00:00 AM");
    }

    void trayToolTip_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<std::optional<NextAlarm>>("next");
        QTest::addColumn<WakeSupport>("wake");
        QTest::addColumn<QString>("text");
        // Monday's first slot ringing exactly at its slot time.
        const auto monday7 = ringsAt(0, 0, QDateTime(kMonday, QTime(7, 0)), QTime(7, 0));
        const std::optional<NextAlarm> none;
        QTest::newRow("no alarm") << kUs << none << WakeSupport::Unknown << "Morrowtone\nNo alarm set";
        QTest::newRow("no alarm, nothing to wake for")
            << kUs << none << WakeSupport::CannotWake << "Morrowtone\nNo alarm set";
        // Unknown wake support adds no note to a set alarm.
        QTest::newRow("not known yet") << kUs << std::optional(monday7) << WakeSupport::Unknown
                                       << "Morrowtone\nNext alarm: Mon 7:00:00 AM";
        QTest::newRow("wakes") << kUs << std::optional(monday7) << WakeSupport::Wakes
                               << "Morrowtone\nNext alarm: Mon 7:00:00 AM (wakes the computer)";
        QTest::newRow("cannot wake") << kUs << std::optional(monday7) << WakeSupport::CannotWake
                                     << "Morrowtone\nNext alarm: Mon 7:00:00 AM (cannot wake the computer from sleep)";
        // Monday's 23:55 alarm, snoozed past midnight: when it rings again.
        QTest::newRow("snoozed into Tuesday")
            << kUs << std::optional(ringsAt(0, 1, QDateTime(kMonday.addDays(1), QTime(0, 5)), QTime(23, 55), true))
            << WakeSupport::Unknown << "Morrowtone\nNext alarm: Tue 12:05:00 AM";
        // The day abbreviation follows the locale while the surrounding words stay English.
        QTest::newRow("German") << kGerman << std::optional(monday7) << WakeSupport::Unknown
                                << "Morrowtone\nNext alarm: Mo. 07:00:00";
    }
    void trayToolTip()
    {
        QFETCH(QLocale, locale);
        QFETCH(std::optional<NextAlarm>, next);
        QFETCH(WakeSupport, wake);
        QFETCH(QString, text);
        // Qualified because the slot of the same name would otherwise hide the free function.
        QCOMPARE(morrowtone::trayToolTip(next, wake, locale), text);
    }
};

QTEST_GUILESS_MAIN(AlarmTextsTest)
#include "test_alarm_texts.moc"
