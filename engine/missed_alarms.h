// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_slot.h"
#include "week_schedule.h"

#include <QDateTime>
#include <QList>

#include <cstdint>
#include <span>

namespace morrowtone {

// An alarm that should have rung in seconds the tick never examined.
struct MissedAlarm {
    int dayIndex = 0; // the slot's day, 0 Monday .. 6 Sunday
    int slot = 0;     // 0 first, 1 second
    // The slot's time; for a snooze, as it stood when the slot rang.
    QTime slotTime;
    // When it should have rung, in the zone the tick's clock gave.
    QDateTime due;
    bool snoozed = false;

    bool operator==(const MissedAlarm &) const = default;
};

// Every ring due in the seconds firstSecond..lastSecond since the epoch (both
// included): each armed slot (check value 1) at each second whose local date
// in the zone of `zoneOf` falls on its weekday and whose local time equals its
// time (for a time that a clock change skipped, the first second after the
// change), the same seconds at which the tick would have fired it, and each
// snooze due in that range. Oldest first; in one second, slots in table order
// and then snoozes. Meant for ranges of days, not years: it visits each date.
QList<MissedAlarm> missedAlarms(const ScheduleModel &model, std::int64_t firstSecond, std::int64_t lastSecond,
                                const QDateTime &zoneOf, std::span<const PendingSnooze> snoozes = {});

} // namespace morrowtone
