// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/alarm_texts.h"

#include <QObject>

#include <cstdint>
#include <optional>

namespace morrowtone {

// A timer that wakes the computer from sleep. Every call returns at once.
class WakeTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Wake the computer at this second since the epoch, or (nothing) not at
    // all; replaces the wake time asked for before. Asking again for the
    // time already set changes nothing.
    virtual void wakeAt(std::optional<std::int64_t> epochSecond) = 0;
    // Sets the wake time again at the next wakeAt(), even when unchanged.
    virtual void forgetWakeTime() = 0;
    // Whether the computer can be woken: Unknown until that is found out.
    virtual WakeSupport support() const = 0;

signals:
    void supportChanged();
    // The wake time came (the computer woke for it, or was awake); nothing
    // is set now.
    void fired();
};

} // namespace morrowtone
