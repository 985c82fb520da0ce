// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_texts.h"

#include "time_text.h"

#include <QStringList>

namespace morrowtone {

namespace {

// Qt counts the days of the week from Monday 1, dayIndex from Monday 0.
int qtDayOfWeek(int dayIndex) { return dayIndex + 1; }

QString wakeSuffix(WakeSupport wake)
{
    switch (wake) {
    case WakeSupport::Wakes:
        return QStringLiteral(" (wakes the computer)");
    case WakeSupport::CannotWake:
        return QStringLiteral(" (cannot wake the computer from sleep)");
    case WakeSupport::Unknown:
        break;
    }
    return QString();
}

} // namespace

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
        return text + QStringLiteral("No alarm set");
    return text + QStringLiteral("Next alarm: ")
        + locale.dayName(next->at.date().dayOfWeek(), QLocale::ShortFormat) + u' '
        + formatLongTime(next->at.time(), locale) + wakeSuffix(wake);
}

} // namespace morrowtone
