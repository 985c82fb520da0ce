// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_engine.h"

#include "cd_track.h"
#include "day_index.h"
#include "local_seconds.h"
#include "missed_alarms.h"
#include "time_text.h"

#include <algorithm>

namespace morrowtone {

namespace {
constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kEpochJulianDay = 2440588; // 1970-01-01
} // namespace

AlarmEngine::AlarmEngine(const ScheduleModel &model, const Clock &clock, AlarmActions &actions, QLocale locale)
    : model_(model), clock_(clock), actions_(actions), locale_(std::move(locale)), timeFormat_(longTimeFormat(locale_))
{
    // The seconds from here to the first tick count too: the window is
    // still starting up (mixer, settings, CD probe) when the engine is made.
    if (const QDateTime now = clock_.now(); now.isValid()) {
        lastExamined_ = now.toSecsSinceEpoch() - 1;
        lastWall_ = *lastExamined_ + now.offsetFromUtc();
        reachedWall_ = *lastWall_;
    }
}

bool AlarmEngine::focusesHiddenButton(int dayIndex, int slot) { return dayIndex == 4 || (dayIndex == 5 && slot == 0); }

void AlarmEngine::tick()
{
    const QDateTime now = clock_.now();
    const std::int64_t nowSecond = now.toSecsSinceEpoch();

    std::int64_t first = nowSecond;
    std::optional<std::int64_t> oldestDropped;
    const bool goesOn = lastExamined_ && *lastExamined_ <= nowSecond;
    if (goesOn) {
        first = std::max(*lastExamined_ + 1, nowSecond - kCatchUpSeconds);
        const std::int64_t oldest = std::max(*lastExamined_ + 1, nowSecond - kMissedLookBackSeconds + 1);
        if (oldest < first)
            oldestDropped = oldest;
    }
    // Within the few minutes one tick examines the zone's offset changes at
    // most once. When it is the same at both ends, each second's local date
    // and time are counted from the second itself rather than asked of the
    // zone: a tick that ends hours in the tray examines five minutes before
    // the alarm's own second.
    const int offset = now.offsetFromUtc();
    const bool oneOffset = first == nowSecond || atEpochSecond(first, now).offsetFromUtc() == offset;
    // The offset the last tick saw, when the zone now gives the second it
    // examined another: the time zone itself was changed since (the window
    // sleeping in the tray hears of it from the wall-clock timer at once).
    // The old offset then holds until now: the dropped seconds are searched
    // in it, and the local times between it and the new one were skipped.
    std::optional<int> oldOffset;
    if (goesOn && lastWall_ && first > *lastExamined_ + 1) {
        const int seen = static_cast<int>(*lastWall_ - *lastExamined_);
        if (atEpochSecond(*lastExamined_, now).offsetFromUtc() != seen)
            oldOffset = seen;
    }
    if (first <= nowSecond) {
        // The local time just before the first second examined: counted on
        // from the last tick's when that second follows it or the zone was
        // changed (so a new time zone counts as a change of the offset), else
        // as the zone has it. A clock set back starts afresh: the times it
        // repeats ring again.
        if (goesOn && lastWall_ && (first == *lastExamined_ + 1 || oldOffset)) {
            previousWall_ = *lastWall_ + (first - 1 - *lastExamined_);
        } else if (goesOn) {
            const QDateTime before = atEpochSecond(first - 1, now);
            previousWall_ = wallSecond(before.date(), before.time());
        } else {
            previousWall_ = first - 1 + (oneOffset ? offset : atEpochSecond(first, now).offsetFromUtc());
            reachedWall_ = previousWall_;
        }
    }
    for (std::int64_t s = first; s <= nowSecond; ++s) {
        if (oneOffset) {
            const std::int64_t wall = s + offset;
            const std::int64_t day = wall >= 0 ? wall / kSecondsPerDay : (wall + 1) / kSecondsPerDay - 1;
            examineSecond(s, wall, QDate::fromJulianDay(kEpochJulianDay + day),
                          QTime::fromMSecsSinceStartOfDay(static_cast<int>(wall - day * kSecondsPerDay) * 1000), now);
        } else {
            const QDateTime local = atEpochSecond(s, now);
            examineSecond(s, wallSecond(local.date(), local.time()), local.date(), local.time(), now);
        }
    }
    lastExamined_ = nowSecond;
    if (first <= nowSecond)
        lastWall_ = previousWall_;

    // After the firings, so nothing delays their sound: the clock lines
    // (nothing is painted before the tick returns, so their place in it is
    // not seen) and what the dropped seconds held. A snooze whose second will
    // never be examined is reported with them when it fell in them, and
    // forgotten otherwise.
    const QString clockText = clockLine(locale_.toString(now.time(), timeFormat_));
    for (int d = 0; d < kDaysPerWeek; ++d)
        actions_.showClockText(d, clockText);

    const std::vector<PendingSnooze> unrung = takeSnoozes(first - 1, true);
    if (oldestDropped) {
        const QDateTime zoneOfDropped
            = oldOffset ? QDateTime::fromSecsSinceEpoch(nowSecond, Qt::OffsetFromUTC, *oldOffset) : now;
        const QList<MissedAlarm> missed = missedAlarms(model_, *oldestDropped, first - 1, zoneOfDropped, unrung);
        if (!missed.isEmpty())
            actions_.reportMissedAlarms(missed);
    }
}

void AlarmEngine::examineSecond(std::int64_t second, std::int64_t wall, const QDate &date, const QTime &timeOfDay,
                                const QDateTime &zoneOf)
{
    // The clock's offset grew since the second before (summer time began,
    // the time zone changed): what the local times it skipped held rings
    // now, as a caught-up alarm does.
    if (wall > previousWall_ + 1)
        ringSkippedTimes(previousWall_ + 1, wall - 1);
    previousWall_ = wall;
    // A local time shown again after the offset shrank (the hour a clock set
    // back for winter shows twice, a time zone further west) rings at its
    // first coming only; so does one the zone repeats before the engine was
    // made.
    if (wall > reachedWall_) {
        reachedWall_ = wall;
        const int today = dayIndexOf(date);
        // Only today's two slots can match; the others are tested and fail.
        const DaySchedule &day = model_.week[today];
        for (int slot = 0; slot < kSlotsPerDay; ++slot) {
            const QTime &t = slotTime(day, slot);
            if (isOn(slotArmed(day, slot)) && sameSecondOfDay(t, timeOfDay) && !repeatsEarlierLocalTime(second, zoneOf))
                fire({today, slot, t});
        }
    }
    if (!snoozes_.empty()) {
        for (const PendingSnooze &snooze : takeSnoozes(second, false))
            fire({snooze.dayIndex, snooze.slot, snooze.slotTime});
    }
}

// Fires every armed slot whose local time lies in the wall seconds
// fromWall..toWall, oldest first (slots in table order within a second),
// except those shown before.
void AlarmEngine::ringSkippedTimes(std::int64_t fromWall, std::int64_t toWall)
{
    struct Due {
        std::int64_t wall;
        Firing firing;
    };
    std::vector<Due> due;
    for (QDate date = dateOfWallSecond(fromWall); date <= dateOfWallSecond(toWall); date = date.addDays(1)) {
        const int d = dayIndexOf(date);
        for (int slot = 0; slot < kSlotsPerDay; ++slot) {
            const DaySchedule &day = model_.week[d];
            const QTime &t = slotTime(day, slot);
            const std::int64_t wall = wallSecond(date, t);
            if (isOn(slotArmed(day, slot)) && wall >= fromWall && wall <= toWall && wall > reachedWall_)
                due.push_back({wall, {d, slot, t}});
        }
    }
    std::stable_sort(due.begin(), due.end(), [](const Due &a, const Due &b) { return a.wall < b.wall; });
    for (const Due &d : due)
        fire(d.firing);
}

std::vector<PendingSnooze> AlarmEngine::takeSnoozes(std::int64_t second, bool orEarlier)
{
    std::vector<PendingSnooze> taken;
    std::erase_if(snoozes_, [&](const PendingSnooze &snooze) {
        const bool due = orEarlier ? snooze.dueSecond <= second : snooze.dueSecond == second;
        if (due)
            taken.push_back(snooze);
        return due;
    });
    return taken;
}

void AlarmEngine::forgetSnoozeOf(int dayIndex, int slot)
{
    std::erase_if(snoozes_,
                  [&](const PendingSnooze &snooze) { return snooze.dayIndex == dayIndex && snooze.slot == slot; });
}

void AlarmEngine::fire(const Firing &firing)
{
    const int dayIndex = firing.dayIndex;
    const DaySchedule &day = model_.week[dayIndex];
    actions_.stopCd();
    actions_.stopWave();
    if (isOn(day.playWave))
        actions_.playWaveLoop(day.waveFile);
    if (isOn(day.playCd)) {
        const auto track = model_.cdAvailable ? convertCdTrack(day.cdTrack) : std::nullopt;
        if (track)
            actions_.playCdTrack(*track);
        else if (!isOn(day.playWave))
            // The CD cannot play (no disc at start-up, a track text that is
            // no number): ring with the built-in sound rather than silently.
            actions_.playWaveLoop(QString());
    }
    if (isOn(day.runFile))
        actions_.openFile(day.runFilePath);
    if (isOn(model_.options.fadeVolume))
        actions_.startFade();
    const bool focusButton = focusesHiddenButton(dayIndex, firing.slot);
    if (focusButton)
        actions_.focusHiddenButton();
    actions_.restoreWindow();
    actions_.setForeground();
    actions_.showWindow();
    actions_.removeTrayIcon();
    if (!focusButton) {
        actions_.startBlink();
        ringing_ = true;
    }
    // This firing is what a snooze now snoozes, and it replaces one the slot
    // still had waiting.
    lastFiring_ = firing;
    forgetSnoozeOf(dayIndex, firing.slot);
    actions_.showAlarmNotification(dayIndex, firing.slot, firing.slotTime);
}

void AlarmEngine::keyDown()
{
    if (ringing_)
        dismiss();
}

void AlarmEngine::keyPress()
{
    if (ringing_)
        dismiss();
}

void AlarmEngine::hiddenButtonClicked() { dismiss(); }

void AlarmEngine::stopFromNotification() { dismiss(); }

void AlarmEngine::notificationClosedByUser()
{
    if (!lastFiring_)
        return;
    const Firing &firing = *lastFiring_;
    if (focusesHiddenButton(firing.dayIndex, firing.slot))
        actions_.showAlarmNotification(firing.dayIndex, firing.slot, firing.slotTime);
    else
        dismiss();
}

void AlarmEngine::dismiss()
{
    actions_.stopWave();
    actions_.stopCd();
    actions_.stopBlink();
    ringing_ = false;
    lastFiring_.reset();
    actions_.hidePrompt();
    actions_.closeAlarmNotification();
}

void AlarmEngine::snooze()
{
    if (!lastFiring_)
        return;
    const Firing firing = *lastFiring_;
    dismiss();
    const QDateTime now = clock_.now();
    if (!now.isValid())
        return;
    forgetSnoozeOf(firing.dayIndex, firing.slot);
    snoozes_.push_back({firing.dayIndex, firing.slot, firing.slotTime, now.toSecsSinceEpoch() + kSnoozeSeconds});
}

std::optional<NextAlarm> AlarmEngine::nextAlarm() const
{
    return morrowtone::nextAlarm(model_, clock_.now(), snoozes_);
}

} // namespace morrowtone
