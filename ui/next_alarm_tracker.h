// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/alarm_engine.h"
#include "engine/clock.h"

#include <QLocale>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace morrowtone {

class WakeTimer;

// Keeps what depends on the next alarm in step with it: the tray icon's
// tooltip ("Morrowtone", then "Next alarm: Mon 7:00:00 AM" and whether the
// computer will be woken for it) and the wake timer, set a minute before the
// alarm (or at the alarm itself, when that minute has begun).
//
// The next alarm changes with an edit of a time or an armed box, a snooze,
// a firing, and the clock jumping. The window calls refresh() for the first
// two and afterTick() after every tick, which looks again only once the
// alarm's second has come or the clock went back, so a quiet tick costs two
// comparisons.
class NextAlarmTracker : public QObject {
    Q_OBJECT
public:
    static constexpr std::int64_t kWakeAheadSeconds = 60;

    // showToolTip puts a new tooltip on the tray icon.
    NextAlarmTracker(const AlarmEngine &engine, const Clock &clock, WakeTimer &wake,
                     std::function<void(const QString &)> showToolTip, QLocale locale, QObject *parent = nullptr);

    // The schedule or the snoozes changed.
    void refresh();
    void afterTick();
    // The system resumed: the wake timer is set again even if unchanged.
    void resumed();

    const std::optional<NextAlarm> &next() const { return next_; }

private:
    void showToolTip();

    const AlarmEngine &engine_;
    const Clock &clock_;
    WakeTimer &wake_;
    std::function<void(const QString &)> setToolTip_;
    QString toolTip_;
    QLocale locale_;
    std::optional<NextAlarm> next_;
    std::int64_t lookedAt_ = 0; // the clock's second at the last tick or refresh
};

} // namespace morrowtone
