// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "week_schedule.h"

#include <QTime>

#include <cstdint>

namespace morrowtone {

// Each day has two alarm slots: 0 the first time, 1 the second.
inline constexpr int kSlotsPerDay = 2;

inline const QTime &slotTime(const DaySchedule &day, int slot)
{
    return slot == 0 ? day.firstAlarmTime : day.secondAlarmTime;
}

inline CheckValue slotArmed(const DaySchedule &day, int slot)
{
    return slot == 0 ? day.firstAlarmOn : day.secondAlarmOn;
}

// Hour, minute and second equal; anything finer is ignored.
inline bool sameSecondOfDay(const QTime &a, const QTime &b)
{
    return a.hour() == b.hour() && a.minute() == b.minute() && a.second() == b.second();
}

// A snoozed firing waiting for its second: the slot (day and which time),
// the slot's time as it stood when it rang (what the notification names),
// and the second since the epoch at which it rings again.
struct PendingSnooze {
    int dayIndex = 0;
    int slot = 0;
    QTime slotTime;
    std::int64_t dueSecond = 0;

    bool operator==(const PendingSnooze &) const = default;
};

} // namespace morrowtone
