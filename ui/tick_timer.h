// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace morrowtone {

class WallClockTimer;

// tickTimer: when the alarm tick runs.
//
// While the window is seen (shown and not minimised) the tick runs at every
// whole second of the wall clock, to write the clock lines and fire what is
// due. While it is not, nothing runs periodically: the timer is aimed at the
// next second the tick would fire something (`nextAlarmSecond`, waiting
// snoozes included), or at nothing when nothing is armed. The owner calls
// arm() after every tick and whenever what comes next may have changed (an
// edit, a snooze, resuming). A clock set runs a tick at once.
//
// A tick that comes before the second it was aimed at (the clock it reads
// is behind the timer's) finds nothing new to examine; arm() then aims at
// that same second again, so no second is skipped.
class TickTimer : public QObject {
    Q_OBJECT
public:
    TickTimer(const Clock &clock, WallClockTimer &wallClock,
              std::function<std::optional<std::int64_t>()> nextAlarmSecond, QObject *parent = nullptr);

    // Follows whether `window` is seen, from its show, hide and window state
    // events; windowShown() is emitted when it becomes seen, before it is
    // painted.
    void watch(QWidget &window);
    bool isWindowSeen() const { return seen_; }
    void setWindowSeen(bool seen);

    // Aims the timer anew: at the next whole second while the window is
    // seen, otherwise at the next alarm's second. A timer whose second has
    // come is left to fire.
    void arm();
    // For good: nothing fires after this.
    void stop();
    bool isActive() const { return armedAt_.has_value(); }
    // The second the timer is aimed at.
    std::optional<std::int64_t> armedSecond() const { return armedAt_; }

signals:
    // Time for a tick.
    void timeout();
    void windowShown();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void aimAt(std::optional<std::int64_t> second);
    // The second aimed at has come, or the clock was set: a tick is due.
    void due();

    const Clock &clock_;
    WallClockTimer &wallClock_;
    std::function<std::optional<std::int64_t>()> nextAlarmSecond_;
    QWidget *window_ = nullptr;
    bool seen_ = false;
    bool stopped_ = false;
    std::optional<std::int64_t> armedAt_;
};

} // namespace morrowtone
