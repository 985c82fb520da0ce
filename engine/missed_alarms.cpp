// SPDX-License-Identifier: GPL-3.0-or-later
#include "missed_alarms.h"

#include "day_index.h"
#include "local_seconds.h"

#include <algorithm>
#include <vector>

namespace morrowtone {

QList<MissedAlarm> missedAlarms(const ScheduleModel &model, std::int64_t firstSecond, std::int64_t lastSecond,
                                const QDateTime &zoneOf, std::span<const PendingSnooze> snoozes)
{
    if (firstSecond > lastSecond)
        return {};
    struct Found {
        std::int64_t second;
        MissedAlarm alarm;
    };
    std::vector<Found> found;

    const QDate firstDate = atEpochSecond(firstSecond, zoneOf).date();
    const QDate lastDate = atEpochSecond(lastSecond, zoneOf).date();
    LocalSeconds seconds(atEpochSecond(lastSecond, zoneOf));
    // A day either side as well: the seconds found are what bounds the result.
    for (QDate date = firstDate.addDays(-1); date <= lastDate.addDays(1); date = date.addDays(1)) {
        const int d = dayIndexOf(date);
        const DaySchedule &day = model.week[d];
        for (int slot = 0; slot < kSlotsPerDay; ++slot) {
            if (!isOn(slotArmed(day, slot)))
                continue;
            const QTime &time = slotTime(day, slot);
            const auto second = seconds.ringsAt(date, time);
            if (second && *second >= firstSecond && *second <= lastSecond)
                found.push_back({*second, MissedAlarm{d, slot, time, QDateTime(), false}});
        }
    }
    for (const PendingSnooze &snooze : snoozes) {
        if (snooze.dueSecond >= firstSecond && snooze.dueSecond <= lastSecond)
            found.push_back(
                {snooze.dueSecond, MissedAlarm{snooze.dayIndex, snooze.slot, snooze.slotTime, QDateTime(), true}});
    }

    // Found date by date, slots in table order, snoozes last: a stable sort by
    // the second keeps that order within one second.
    std::stable_sort(found.begin(), found.end(), [](const Found &a, const Found &b) { return a.second < b.second; });
    QList<MissedAlarm> result;
    result.reserve(static_cast<qsizetype>(found.size()));
    for (Found &f : found) {
        f.alarm.due = atEpochSecond(f.second, zoneOf);
        result.append(f.alarm);
    }
    return result;
}

} // namespace morrowtone
