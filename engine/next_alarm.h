// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_slot.h"
#include "week_schedule.h"

#include <QDateTime>

#include <cstdint>
#include <optional>
#include <span>

namespace morrowtone {

// The alarm that rings next.
struct NextAlarm {
    int dayIndex = 0; // the slot's day, 0 Monday .. 6 Sunday
    int slot = 0;     // 0 first, 1 second
    // The slot's time; for a snooze, as it stood when the slot rang.
    QTime slotTime;
    // When it rings, in the zone `now` was given in (for a snooze, ten
    // minutes after it was snoozed, so the date may fall on another day).
    QDateTime at;
    std::int64_t epochSecond = 0;
    bool snoozed = false;

    bool operator==(const NextAlarm &) const = default;
};

// The first second strictly after now's second at which the tick would fire
// something: an armed slot (check value 1; grayed counts as off) at a second
// whose local date falls on the slot's weekday and whose local time equals
// the slot's time, or a pending snooze. A time that a clock change skips
// rings at the first second after the change; one that it repeats rings at
// the first of its seconds only. Nothing when no slot is armed and no snooze
// waits.
//
// Every armed slot comes round within seven days. When several ring
// in the same second, the one the tick fires first is given (slots in table
// order, then snoozes). Cheap enough to follow every edit: about thirty
// conversions of a second into the zone (the zone's offset is sampled once
// per date, then each slot costs one).
std::optional<NextAlarm> nextAlarm(const ScheduleModel &model, const QDateTime &now,
                                   std::span<const PendingSnooze> snoozes = {});

} // namespace morrowtone
