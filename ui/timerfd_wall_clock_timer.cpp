// SPDX-License-Identifier: GPL-3.0-or-later
#include "timerfd_wall_clock_timer.h"

#include <QDateTime>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/timerfd.h>
#include <unistd.h>

namespace morrowtone {

namespace {
// The fallback timer waits at most this long before reading the wall clock again, so a clock that
// is set moves its firing by no more than a minute.
constexpr std::int64_t kStandInLookMs = 60 * 1000;
}

TimerfdWallClockTimer::TimerfdWallClockTimer(QObject *parent) : WallClockTimer(parent)
{
    // CLOCK_REALTIME makes the timer fire at a wall-clock second; TFD_NONBLOCK makes a read with
    // nothing pending fail with EAGAIN instead of blocking.
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    // Without a timerfd the error text is kept and a single-shot precise QTimer stands in; no
    // notifier exists in that mode.
    if (fd_ < 0) {
        error_ = QString::fromLocal8Bit(std::strerror(errno));
        standIn_ = new QTimer(this);
        standIn_->setSingleShot(true);
        standIn_->setTimerType(Qt::PreciseTimer);
        connect(standIn_, &QTimer::timeout, this, &TimerfdWallClockTimer::aimStandIn);
        return;
    }
    notifier_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &TimerfdWallClockTimer::readable);
}

TimerfdWallClockTimer::~TimerfdWallClockTimer()
{
    // The notifier is deleted before the descriptor it watches is closed. In fallback mode the
    // QTimer is a child and goes with this object.
    if (fd_ >= 0) {
        delete notifier_;
        ::close(fd_);
    }
}

void TimerfdWallClockTimer::fireAt(std::optional<std::int64_t> epochSecond)
{
    if (fd_ < 0) {
        standInAt_ = epochSecond;
        standIn_->stop();
        if (standInAt_)
            aimStandIn();
        return;
    }
    if (!epochSecond) {
        disarm();
        return;
    }
    itimerspec spec{};
    // A zero it_value would disarm; any second long past fires at once.
    spec.it_value.tv_sec = static_cast<time_t>(std::max<std::int64_t>(*epochSecond, 1));
    // TFD_TIMER_CANCEL_ON_SET makes the next read fail with ECANCELED once the real-time clock is
    // set, which readable turns into clockSet.
    if (::timerfd_settime(fd_, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) < 0)
        qWarning("Cannot set the wall-clock timer: %s", std::strerror(errno));
}

void TimerfdWallClockTimer::disarm()
{
    const itimerspec off{};
    ::timerfd_settime(fd_, 0, &off, nullptr);
}

void TimerfdWallClockTimer::readable()
{
    std::uint64_t expirations = 0;
    // A full read yields the count of expirations; any count of one or more is reported as a
    // single fired.
    const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    if (got == static_cast<ssize_t>(sizeof expirations)) {
        emit fired();
        return;
    }
    if (got < 0 && errno == ECANCELED) {
        // The clock was set. The kernel keeps the timer at the same absolute
        // second; the owner aims it anew.
        disarm();
        emit clockSet();
    }
    // EAGAIN: woken for nothing (the timer was set anew meanwhile).
}

void TimerfdWallClockTimer::aimStandIn()
{
    if (!standInAt_)
        return;
    // A target 90 seconds ahead gives a wait of 60000 ms, then 30000 ms, then fired; the target is
    // cleared first so it fires once.
    const std::int64_t left = *standInAt_ * 1000 - QDateTime::currentMSecsSinceEpoch();
    if (left <= 0) {
        standInAt_.reset();
        emit fired();
        return;
    }
    standIn_->start(static_cast<int>(std::min(left, kStandInLookMs)));
}

} // namespace morrowtone
