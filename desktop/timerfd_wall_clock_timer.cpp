// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/timerfd_wall_clock_timer.h"

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QSocketNotifier>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/timerfd.h>
#include <unistd.h>

namespace morrowtone {

namespace {
constexpr std::int64_t kStandInLookMs = 60 * 1000;
}

TimerfdWallClockTimer::TimerfdWallClockTimer(QObject *parent) : WallClockTimer(parent)
{
    // The zone is read afresh at every conversion of a time, so a new
    // /etc/localtime counts from then on; only a timer aimed by the old zone
    // needs aiming anew. (inotify: a wake-up only when /etc changes.)
    zoneWatch_ = new QFileSystemWatcher(QStringList{QStringLiteral("/etc")}, this);
    connect(zoneWatch_, &QFileSystemWatcher::directoryChanged, this, &TimerfdWallClockTimer::zoneMayHaveChanged);
    fd_ = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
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
    if (fd_ >= 0) {
        delete notifier_;
        ::close(fd_);
    }
}

void TimerfdWallClockTimer::fireAt(std::optional<std::int64_t> epochSecond)
{
    armed_ = epochSecond.has_value();
    if (fd_ < 0) {
        standInAt_ = epochSecond;
        standIn_->stop();
        if (standInAt_)
            standIn_->start(0); // from the event loop, never inside this call
        return;
    }
    if (!epochSecond) {
        disarm();
        return;
    }
    itimerspec spec{};
    // A zero it_value would disarm; any second long past fires at once.
    spec.it_value.tv_sec = static_cast<time_t>(std::max<std::int64_t>(*epochSecond, 1));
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
    const ssize_t got = ::read(fd_, &expirations, sizeof expirations);
    if (got == static_cast<ssize_t>(sizeof expirations)) {
        armed_ = false;
        emit fired();
        return;
    }
    if (got < 0 && errno == ECANCELED) {
        // The clock was set. The kernel keeps the timer at the same absolute
        // second; the owner aims it anew.
        disarm();
        armed_ = false;
        emit clockSet();
    }
    // EAGAIN: woken for nothing (the timer was set anew meanwhile).
}

void TimerfdWallClockTimer::aimStandIn()
{
    if (!standInAt_)
        return;
    const std::int64_t left = *standInAt_ * 1000 - QDateTime::currentMSecsSinceEpoch();
    if (left <= 0) {
        standInAt_.reset();
        armed_ = false;
        emit fired();
        return;
    }
    standIn_->start(static_cast<int>(std::min(left, kStandInLookMs)));
}

void TimerfdWallClockTimer::zoneMayHaveChanged()
{
    if (!armed_)
        return; // like a clock set: told only to a timer that is waiting
    fireAt(std::nullopt);
    emit clockSet();
}

} // namespace morrowtone
