// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/wall_clock_timer.h"

#include <QString>

class QFileSystemWatcher;
class QSocketNotifier;
class QTimer;

namespace morrowtone {

// The wall-clock timer on a timerfd: CLOCK_REALTIME, armed at an absolute
// second with TFD_TIMER_CANCEL_ON_SET, so the kernel wakes the program when
// the second begins (never before it) and reports a clock set as ECANCELED.
// The descriptor is watched by the event loop; nothing polls. A change in
// /etc, where the local time zone lives (/etc/localtime), counts as a clock
// set too, since the local time of every second changes with the zone.
//
// Should no timerfd be available, a monotonic timer stands in: it wakes at
// least once a minute to look at the wall clock, and sees a clock set only
// then.
class TimerfdWallClockTimer final : public WallClockTimer {
    Q_OBJECT
public:
    explicit TimerfdWallClockTimer(QObject *parent = nullptr);
    ~TimerfdWallClockTimer() override;

    // False when no timerfd could be made (errorString() says why).
    bool isValid() const { return fd_ >= 0; }
    QString errorString() const { return error_; }

    void fireAt(std::optional<std::int64_t> epochSecond) override;

private:
    void readable();
    void disarm();
    void aimStandIn();
    void zoneMayHaveChanged();

    int fd_ = -1;
    QSocketNotifier *notifier_ = nullptr;
    QString error_;
    QFileSystemWatcher *zoneWatch_ = nullptr;
    bool armed_ = false;
    QTimer *standIn_ = nullptr;
    std::optional<std::int64_t> standInAt_;
};

} // namespace morrowtone
