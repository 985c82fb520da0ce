// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "missed_alarms.h"
#include "next_alarm.h"

#include <QList>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace morrowtone {

// The texts that tell the user about alarms outside the window: the
// notifications and the tray icon's tooltip. Days and times are written in
// the locale given, times in the long format the clock lines use; the words
// are translated (context "morrowtone::AlarmTexts").

// Each is in the language of the translation installed when it is called.
QString alarmNotificationSummary();                // "Alarm"
QString missedAlarmNotificationSummary(int count); // "Missed alarm" for one, "Missed alarms" for more
// The alarm notification's buttons, short enough for every server's.
QString stopActionLabel();   // "Stop"
QString snoozeActionLabel(); // "Snooze"
// The line under the alarm's day and time that says what "Snooze" does:
// "Snooze: rings again in 10 minutes".
QString snoozeNotificationLine();

// Whether the computer will be woken from sleep for the next alarm.
enum class WakeSupport {
    Unknown,    // not known yet: the tooltip says nothing about it
    Wakes,      // " (wakes the computer)"
    CannotWake, // " (cannot wake the computer from sleep)"
};

// The body of a firing's notification, the slot's day and time:
// "Monday, 7:00:00 AM".
QString alarmNotificationBody(int dayIndex, const QTime &slotTime, const QLocale &locale);

// The body of the missed-alarm notification: each slot's day and time as
// above, one per line, in the order given.
QString missedAlarmsBody(const QList<MissedAlarm> &missed, const QLocale &locale);

// "Morrowtone", then on a second line "Next alarm: Mon 7:00:00 AM" (the day
// and time it rings) or "No alarm set", with what is known about waking.
QString trayToolTip(const std::optional<NextAlarm> &next, WakeSupport wake, const QLocale &locale);

} // namespace morrowtone
