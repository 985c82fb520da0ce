// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/clock.h"

namespace morrowtone::test {

// Stands in for the engine's clock: now() returns whatever set or advanceMs last stored, so each
// test picks the instant of every tick by hand.
class FakeClock final : public Clock {
public:
    explicit FakeClock(QDateTime start = {}) : now_(std::move(start)) {}
    QDateTime now() const override { return now_; }
    void set(const QDateTime &t) { now_ = t; }
    void set(const QDate &d, const QTime &t) { now_ = QDateTime(d, t); }
    void advanceMs(qint64 ms) { now_ = now_.addMSecs(ms); }

private:
    QDateTime now_;
};

} // namespace morrowtone::test
