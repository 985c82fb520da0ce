// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_actions.h"
#include "clock.h"
#include "week_schedule.h"

#include <QLocale>

#include <cstdint>
#include <optional>

namespace morrowtone {

// The half-second alarm tick and the dismissal of a ringing alarm.
//
// Each tick examines every whole second since the last one it examined, once,
// oldest first, testing the fourteen slots against it (Monday's first, Monday's
// second, ... Sunday's second). Seconds lost to a held-up thread or a sleeping
// machine are caught up to kCatchUpSeconds back; older ones are dropped, so an
// alarm hours stale never rings on wake-up. When the clock goes back, the
// examination restarts from the current second.
// The first tick examines every second since the engine was made.
class AlarmEngine {
public:
    static constexpr std::int64_t kCatchUpSeconds = 5 * 60;

    AlarmEngine(const ScheduleModel &model, const Clock &clock, AlarmActions &actions,
                QLocale locale = QLocale::system());

    // Timer1's handler.
    void tick();

    // Ringing: the prompt blinks and a key dismisses.
    bool isRinging() const { return ringing_; }
    // Key down and key press: dismiss only while ringing.
    void keyDown();
    void keyPress();
    // The hidden button's click always dismisses.
    void hiddenButtonClicked();
    // Stop wave, stop CD, stop the blink, hide the prompt.
    void dismiss();

    // Milliseconds from `now` to the next tick, which falls a few
    // milliseconds after the next whole or half second.
    static int msUntilNextTick(const QDateTime &now);
    static constexpr int kTickOffsetMs = 3;

    // Slots 9, 10 and 11 (Friday's two, Saturday's first) focus the hidden
    // button and do not blink. slot: 0 first, 1 second.
    static bool focusesHiddenButton(int dayIndex, int slot);

private:
    void examineSecond(const QDateTime &second);
    void fire(int dayIndex, int slot);

    const ScheduleModel &model_;
    const Clock &clock_;
    AlarmActions &actions_;
    QLocale locale_;
    QString timeFormat_;
    std::optional<std::int64_t> lastExamined_; // seconds since the epoch
    bool ringing_ = false;
};

} // namespace morrowtone
