// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_texts.h"

#include "time_text.h"

#include <QCoreApplication>
#include <QStringList>

namespace morrowtone {

namespace {

// Qt counts the days of the week from Monday 1, dayIndex from Monday 0.
int qtDayOfWeek(int dayIndex) { return dayIndex + 1; }

QString wakeSuffix(WakeSupport wake)
{
    switch (wake) {
    case WakeSupport::Wakes:
        return QCoreApplication::translate("morrowtone::AlarmTexts", " (wakes the computer)");
    case WakeSupport::CannotWake:
        return QCoreApplication::translate("morrowtone::AlarmTexts", " (cannot wake the computer from sleep)");
    case WakeSupport::Unknown:
        break;
    }
    return QString();
}

} // namespace

QString alarmNotificationSummary() { return QCoreApplication::translate("morrowtone::AlarmTexts", "Alarm"); }

QString missedAlarmNotificationSummary(int count)
{
    // The summary heads the list of missed alarms without saying how many:
    // one or several, never a language's plural form for a number (Russian
    // takes the singular for 21, Turkish for any number written before it).
    return count == 1 ? QCoreApplication::translate("morrowtone::AlarmTexts", "Missed alarm")
                      : QCoreApplication::translate("morrowtone::AlarmTexts", "Missed alarms");
}

QString stopActionLabel() { return QCoreApplication::translate("morrowtone::AlarmTexts", "Stop"); }

QString snoozeActionLabel() { return QCoreApplication::translate("morrowtone::AlarmTexts", "Snooze"); }

QString snoozeNotificationLine()
{
    return QCoreApplication::translate("morrowtone::AlarmTexts", "Snooze: rings again in 10 minutes");
}

QString alarmNotificationBody(int dayIndex, const QTime &slotTime, const QLocale &locale)
{
    return locale.dayName(qtDayOfWeek(dayIndex), QLocale::LongFormat) + QStringLiteral(", ")
        + formatLongTime(slotTime, locale);
}

QString missedAlarmsBody(const QList<MissedAlarm> &missed, const QLocale &locale)
{
    QStringList lines;
    lines.reserve(missed.size());
    for (const MissedAlarm &m : missed)
        lines << alarmNotificationBody(m.dayIndex, m.slotTime, locale);
    return lines.join(u'\n');
}

QString trayToolTip(const std::optional<NextAlarm> &next, WakeSupport wake, const QLocale &locale)
{
    QString text = QStringLiteral("Morrowtone\n");
    if (!next)
        return text + QCoreApplication::translate("morrowtone::AlarmTexts", "No alarm set");
    // %1: the short day name and the time, "Mon 7:00:00 AM".
    const QString when = locale.dayName(next->at.date().dayOfWeek(), QLocale::ShortFormat) + u' '
        + formatLongTime(next->at.time(), locale);
    return text + QCoreApplication::translate("morrowtone::AlarmTexts", "Next alarm: %1").arg(when) + wakeSuffix(wake);
}

} // namespace morrowtone
