// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_actions.h"
#include "alarm_slot.h"
#include "clock.h"
#include "next_alarm.h"
#include "week_schedule.h"

#include <QLocale>

#include <cstdint>
#include <optional>
#include <vector>

namespace morrowtone {

// The alarm tick, the dismissal of a ringing alarm, and snooze.
//
// Each tick examines every whole second since the last one it examined, once,
// oldest first, testing the fourteen slots against it (Monday's first, Monday's
// second, ... Sunday's second) and then the snoozes due in it. Seconds lost to
// a held-up thread or a sleeping machine are caught up to kCatchUpSeconds back;
// older ones are dropped, so an alarm hours stale never rings on wake-up, and
// what was due in the dropped seconds of the last kMissedLookBackSeconds is
// reported as missed instead. When the clock goes back, the examination
// restarts from the current second and nothing is reported.
// The first tick examines every second since the engine was made.
// Seconds are read as local time in the zone of the clock's date-times. A
// slot rings at the first second showing its time: in the hour that the end
// of summer time repeats, it does not ring a second time.
//
// A change of the clock's offset from UTC (summer time beginning or ending,
// the time zone changed) is not a jump of the clock: the seconds go on one
// by one and only their local times move. Local times that the change skips
// ring at the first second after it, once, as a caught-up alarm does; local
// times that it shows again (a time zone further west, the repeated hour)
// do not ring again. The last tick's local time is what the change is
// measured from, so a time zone changed between two ticks counts too (after
// a longer gap, as if changed at its end: its seconds are searched for
// missed alarms in the old offset).
class AlarmEngine {
public:
    static constexpr std::int64_t kCatchUpSeconds = 5 * 60;
    static constexpr std::int64_t kMissedLookBackSeconds = 7 * 24 * 3600;
    static constexpr std::int64_t kSnoozeSeconds = 10 * 60;

    AlarmEngine(const ScheduleModel &model, const Clock &clock, AlarmActions &actions,
                QLocale locale = QLocale::system());

    // tickTimer's handler. It may run at any moment: each whole second is
    // examined once whenever the ticks come (the window ticks at every
    // second while it is seen, and only at the next alarm while it is not).
    void tick();

    // Ringing: the prompt blinks and a key dismisses.
    bool isRinging() const { return ringing_; }
    // Key down and key press: dismiss only while ringing.
    void keyDown();
    void keyPress();
    // The hidden button's click always dismisses.
    void hiddenButtonClicked();
    // The notification's "Stop": what the hidden button does, so it stops
    // every slot's alarm, the ones that do not blink too.
    void stopFromNotification();
    // The user closed the ringing alarm's notification: an answer, so it
    // stops as "Stop" does; but an alarm that only the hidden button stops
    // rings on and shows its notification again. Nothing when nothing rings.
    void notificationClosedByUser();
    // Stop wave, stop CD, stop the blink, hide the prompt, close the
    // notification. The alarm that fired last can no longer be snoozed.
    void dismiss();

    // Dismisses the alarm that fired last, as Stop does, and rings the same
    // slot's firing again kSnoozeSeconds from now, even if the slot is
    // disarmed meanwhile. Does nothing when nothing fired since the last
    // dismissal. Each slot has at most one snooze waiting; snoozes are not
    // saved. A firing of the slot replaces its waiting snooze.
    void snooze();
    const std::vector<PendingSnooze> &pendingSnoozes() const { return snoozes_; }
    // An alarm fired and was not dismissed yet: what Stop and snooze() act on.
    bool hasUndismissedAlarm() const { return lastFiring_.has_value(); }

    // What rings next after the clock's current second, waiting snoozes
    // included (see nextAlarm() in next_alarm.h).
    std::optional<NextAlarm> nextAlarm() const;

    // Slots 9, 10 and 11 (Friday's two, Saturday's first) focus the hidden
    // button and do not blink. slot: 0 first, 1 second.
    static bool focusesHiddenButton(int dayIndex, int slot);

private:
    struct Firing {
        int dayIndex;
        int slot;
        QTime slotTime;
    };

    // `date` and `timeOfDay`: the second's local date and time in the zone
    // of `zoneOf`; `wall` the same as a wall second (local_seconds.h).
    void examineSecond(std::int64_t second, std::int64_t wall, const QDate &date, const QTime &timeOfDay,
                       const QDateTime &zoneOf);
    void ringSkippedTimes(std::int64_t fromWall, std::int64_t toWall);
    void fire(const Firing &firing);
    // Takes the snoozes due at `second` (or before, when `orEarlier`) out of
    // the waiting list.
    std::vector<PendingSnooze> takeSnoozes(std::int64_t second, bool orEarlier);
    void forgetSnoozeOf(int dayIndex, int slot);

    const ScheduleModel &model_;
    const Clock &clock_;
    AlarmActions &actions_;
    QLocale locale_;
    QString timeFormat_;
    std::optional<std::int64_t> lastExamined_; // seconds since the epoch
    // Wall seconds (local_seconds.h): lastExamined_'s local time when it was
    // examined, the second before the one being examined, and the latest
    // local time examined since the clock was last set back.
    std::optional<std::int64_t> lastWall_;
    std::int64_t previousWall_ = 0;
    std::int64_t reachedWall_ = 0;
    bool ringing_ = false;
    std::optional<Firing> lastFiring_; // until dismissed: what snooze() snoozes
    std::vector<PendingSnooze> snoozes_;
};

} // namespace morrowtone
