// SPDX-License-Identifier: GPL-3.0-or-later
#include "next_alarm_tracker.h"

#include "desktop/wake_timer.h"
#include "engine/alarm_texts.h"

namespace morrowtone {

// Both connections are made before the first refresh(), so the tooltip and the wake timer are set
// as soon as the tracker exists.
NextAlarmTracker::NextAlarmTracker(const AlarmEngine &engine, const Clock &clock, WakeTimer &wake,
                                   std::function<void(const QString &)> showToolTip, QLocale locale, QObject *parent)
    : QObject(parent), engine_(engine), clock_(clock), wake_(wake), setToolTip_(std::move(showToolTip)),
      locale_(std::move(locale))
{
    connect(&wake_, &WakeTimer::supportChanged, this, &NextAlarmTracker::showToolTip);
    // The helper's timer is spent: set it again (for the alarm's own second,
    // should the computer go to sleep in the last minute).
    connect(&wake_, &WakeTimer::fired, this, &NextAlarmTracker::refresh);
    refresh();
}

void NextAlarmTracker::refresh()
{
    lookedAt_ = clock_.now().toSecsSinceEpoch();
    // A fresh look at the engine: a snooze, a firing or a clock jump may have moved the next alarm
    // since the last refresh.
    next_ = engine_.nextAlarm();
    std::optional<std::int64_t> wakeAt;
    if (next_) {
        // Worked case: alarm at second 1000. Looked at 900: ahead is 940, still to come, so the
        // wake is at 940. Looked at 950: 940 is past, so the wake is at 1000 itself.
        const std::int64_t ahead = next_->epochSecond - kWakeAheadSeconds;
        wakeAt = ahead > lookedAt_ ? ahead : next_->epochSecond;
    }
    // An empty optional is passed when there is no next alarm.
    wake_.wakeAt(wakeAt);
    showToolTip();
}

void NextAlarmTracker::afterTick()
{
    const std::int64_t now = clock_.now().toSecsSinceEpoch();
    // A clock set backwards can bring an alarm back into the future, so any backward step
    // refreshes, not only reaching the alarm's second.
    const bool wentBack = now < lookedAt_;
    lookedAt_ = now;
    if (wentBack || (next_ && now >= next_->epochSecond))
        refresh();
}

void NextAlarmTracker::resumed()
{
    // Forgetting the stored time first makes wakeAt() set the timer again even when the time it
    // gets is unchanged.
    wake_.forgetWakeTime();
    refresh();
}

void NextAlarmTracker::showToolTip()
{
    const QString text = trayToolTip(next_, wake_.support(), locale_);
    // toolTip_ starts empty, so the first text always reaches the callback; later ones only when
    // they differ.
    if (toolTip_ == text)
        return;
    toolTip_ = text;
    setToolTip_(text);
}

} // namespace morrowtone
