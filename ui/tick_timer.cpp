// SPDX-License-Identifier: GPL-3.0-or-later
#include "tick_timer.h"

#include "desktop/wall_clock_timer.h"

#include <QEvent>
#include <QWidget>

namespace morrowtone {

TickTimer::TickTimer(const Clock &clock, WallClockTimer &wallClock,
                     std::function<std::optional<std::int64_t>()> nextAlarmSecond, QObject *parent)
    : QObject(parent), clock_(clock), wallClock_(wallClock), nextAlarmSecond_(std::move(nextAlarmSecond))
{
    connect(&wallClock_, &WallClockTimer::fired, this, &TickTimer::due);
    // What the timer was aimed at is now at another distance, and seconds
    // may have been skipped or come again: a tick sorts that out (and arms
    // the timer anew).
    connect(&wallClock_, &WallClockTimer::clockSet, this, &TickTimer::due);
}

void TickTimer::due()
{
    armedAt_.reset();
    if (!stopped_)
        emit timeout();
}

void TickTimer::watch(QWidget &window)
{
    window_ = &window;
    window.installEventFilter(this);
    setWindowSeen(window.isVisible() && !window.isMinimized());
}

bool TickTimer::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == window_) {
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::WindowStateChange:
            setWindowSeen(window_->isVisible() && !window_->isMinimized());
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void TickTimer::setWindowSeen(bool seen)
{
    if (seen == seen_)
        return;
    seen_ = seen;
    if (stopped_)
        return;
    if (seen_)
        emit windowShown();
    arm();
}

void TickTimer::arm()
{
    if (stopped_)
        return;
    const QDateTime now = clock_.now();
    if (!now.isValid()) {
        aimAt(std::nullopt);
        return;
    }
    // A timer whose second has come has fired, or is about to, and its tick
    // is on its way: aiming it elsewhere now would lose that tick. The tick
    // aims it anew.
    if (armedAt_ && now.toSecsSinceEpoch() >= *armedAt_)
        return;
    aimAt(seen_ ? std::optional<std::int64_t>(now.toSecsSinceEpoch() + 1) : nextAlarmSecond_());
}

void TickTimer::stop()
{
    stopped_ = true;
    if (window_)
        window_->removeEventFilter(this);
    aimAt(std::nullopt);
}

void TickTimer::aimAt(std::optional<std::int64_t> second)
{
    if (second == armedAt_)
        return;
    armedAt_ = second;
    wallClock_.fireAt(second);
}

} // namespace morrowtone
