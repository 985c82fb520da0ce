// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <cstdint>
#include <optional>

namespace morrowtone {

// A one-shot timer on the wall clock: it fires once the wall clock reads a
// given second, however long that takes and whatever the machine does
// meanwhile (sleeps, has its clock slewed), and it tells when the wall clock
// is set or the local time zone may have changed. It never fires before its
// second.
class WallClockTimer : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Fire when the wall clock reaches this second since the epoch (at once
    // when it has passed); nothing: never. Replaces the second set before.
    virtual void fireAt(std::optional<std::int64_t> epochSecond) = 0;

signals:
    // The second came; the timer is spent.
    void fired();
    // The wall clock was set (or jumped on resuming from sleep) while the
    // timer was armed, or the local time zone may have changed: the timer
    // is spent, and the second it was aimed at may no longer be the one
    // wanted.
    void clockSet();
};

} // namespace morrowtone
