// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QDateTime>
#include <QTime>

#include <array>
#include <cstdint>
#include <optional>

namespace morrowtone {

// The date and time of a second since the epoch, in the time zone (or fixed
// offset, or the system's local time) that `zoneOf` is given in.
QDateTime atEpochSecond(std::int64_t second, const QDateTime &zoneOf);

// A local date and time counted as if it were UTC: the second it names on a
// clock that never changes its offset (its "wall" second). Local times that
// follow each other on the clock have wall seconds one apart, except where
// the clock's offset changes.
std::int64_t wallSecond(const QDate &date, const QTime &time);
// The local date of a wall second.
QDate dateOfWallSecond(std::int64_t wall);

// Up to two seconds since the epoch, ascending.
struct EpochSeconds {
    std::array<std::int64_t, 2> values{};
    int count = 0;

    const std::int64_t *begin() const { return values.data(); }
    const std::int64_t *end() const { return values.data() + count; }
};

// Finds the seconds at which a local date and time of day come round, in the
// zone of `zoneOf`: exactly the seconds whose local date and time, as
// atEpochSecond() gives them, are that date and time. A time that a clock
// change skips never comes (none); one that it repeats comes twice.
// ringsAt() says when an alarm set for such a time rings.
//
// The zone's offset is sampled once a day around each date asked about and
// kept, so each further time of that date costs one conversion. Assumes that
// a zone changes its offset at most once in any three days.
class LocalSeconds;

// Whether the local date and time of `second` (in the zone of `zoneOf`)
// already came round at an earlier second: the repeated hour of a clock set
// back for the end of summer time.
bool repeatsEarlierLocalTime(std::int64_t second, const QDateTime &zoneOf);

class LocalSeconds {
public:
    explicit LocalSeconds(const QDateTime &zoneOf);

    EpochSeconds of(const QDate &date, const QTime &time);
    // The one second an alarm set for that date and time rings at: the first
    // of them, since a time the clock repeats rings once; for a time that a
    // clock change skips (02:30 when 02:00 becomes 03:00), the first second
    // after the change, the one that shows 03:00:00.
    std::optional<std::int64_t> ringsAt(const QDate &date, const QTime &time);

private:
    int offsetAt(std::int64_t second) const;
    int sampleOffset(std::int64_t julianDay);

    QDateTime zoneOf_;
    std::int64_t firstSampledDay_;
    std::array<std::optional<int>, 40> samples_; // by julian day - firstSampledDay_
};

} // namespace morrowtone
