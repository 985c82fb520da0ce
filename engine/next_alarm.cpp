// SPDX-License-Identifier: GPL-3.0-or-later
#include "next_alarm.h"

#include "day_index.h"
#include "local_seconds.h"

namespace morrowtone {

std::optional<NextAlarm> nextAlarm(const ScheduleModel &model, const QDateTime &now,
                                   std::span<const PendingSnooze> snoozes)
{
    if (!now.isValid())
        return std::nullopt;
    const std::int64_t nowSecond = now.toSecsSinceEpoch();
    const QDate today = now.date();
    const int todayIndex = dayIndexOf(today);
    LocalSeconds seconds(now);

    std::optional<NextAlarm> best;
    // Slots are visited in table order and snoozes after them, so a later
    // candidate wins only when it rings strictly earlier.
    auto offer = [&](int dayIndex, int slot, const QTime &time, std::int64_t second, bool snoozed) {
        if (best && best->epochSecond <= second)
            return;
        best = NextAlarm{dayIndex, slot, time, QDateTime(), second, snoozed};
    };

    for (int d = 0; d < kDaysPerWeek; ++d) {
        const DaySchedule &day = model.week[d];
        const int daysAhead = (d - todayIndex + kDaysPerWeek) % kDaysPerWeek;
        for (int slot = 0; slot < kSlotsPerDay; ++slot) {
            if (!isOn(slotArmed(day, slot)))
                continue;
            const QTime &time = slotTime(day, slot);
            // This week's date of the day, then the next week's (today's
            // may be past), then the one after.
            bool found = false;
            for (int week = 0; week < 3 && !found; ++week) {
                const auto second = seconds.ringsAt(today.addDays(daysAhead + 7 * week), time);
                if (second && *second > nowSecond) {
                    offer(d, slot, time, *second, false);
                    found = true;
                }
            }
        }
    }
    for (const PendingSnooze &snooze : snoozes) {
        if (snooze.dueSecond > nowSecond)
            offer(snooze.dayIndex, snooze.slot, snooze.slotTime, snooze.dueSecond, true);
    }
    if (best)
        best->at = atEpochSecond(best->epochSecond, now);
    return best;
}

} // namespace morrowtone
