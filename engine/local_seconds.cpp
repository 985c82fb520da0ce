// SPDX-License-Identifier: GPL-3.0-or-later
#include "local_seconds.h"

#include <QTimeZone>

#include <algorithm>

namespace morrowtone {

namespace {

constexpr std::int64_t kSecondsPerDay = 86400;
constexpr std::int64_t kEpochJulianDay = 2440588; // 1970-01-01

std::int64_t wallSecondOf(std::int64_t julianDay, const QTime &time)
{
    return (julianDay - kEpochJulianDay) * kSecondsPerDay + time.msecsSinceStartOfDay() / 1000;
}

} // namespace

std::int64_t wallSecond(const QDate &date, const QTime &time) { return wallSecondOf(date.toJulianDay(), time); }

QDate dateOfWallSecond(std::int64_t wall)
{
    const std::int64_t day = wall >= 0 ? wall / kSecondsPerDay : (wall + 1) / kSecondsPerDay - 1;
    return QDate::fromJulianDay(kEpochJulianDay + day);
}

QDateTime atEpochSecond(std::int64_t second, const QDateTime &zoneOf)
{
    switch (zoneOf.timeSpec()) {
    case Qt::TimeZone:
        return QDateTime::fromSecsSinceEpoch(second, zoneOf.timeZone());
    case Qt::OffsetFromUTC:
        return QDateTime::fromSecsSinceEpoch(second, Qt::OffsetFromUTC, zoneOf.offsetFromUtc());
    case Qt::UTC:
    case Qt::LocalTime:
        break;
    }
    return QDateTime::fromSecsSinceEpoch(second, zoneOf.timeSpec());
}

LocalSeconds::LocalSeconds(const QDateTime &zoneOf)
    : zoneOf_(zoneOf),
      // Room for the dates of the week before the reference and the two weeks after it.
      firstSampledDay_(zoneOf.date().toJulianDay() - 12)
{}

int LocalSeconds::offsetAt(std::int64_t second) const { return atEpochSecond(second, zoneOf_).offsetFromUtc(); }

// The offset in force at the wall-clock start of a day taken as UTC, which is
// within a day of that day's real start in any zone.
int LocalSeconds::sampleOffset(std::int64_t julianDay)
{
    const std::int64_t i = julianDay - firstSampledDay_;
    if (i < 0 || i >= static_cast<std::int64_t>(samples_.size()))
        return offsetAt(wallSecondOf(julianDay, QTime(0, 0)));
    std::optional<int> &sample = samples_[static_cast<std::size_t>(i)];
    if (!sample)
        sample = offsetAt(wallSecondOf(julianDay, QTime(0, 0)));
    return *sample;
}

EpochSeconds LocalSeconds::of(const QDate &date, const QTime &time)
{
    EpochSeconds found;
    if (!date.isValid() || !time.isValid())
        return found;
    const std::int64_t day = date.toJulianDay();
    const std::int64_t wall = wallSecondOf(day, QTime(time.hour(), time.minute(), time.second()));
    // Any second showing this wall time lies within 14 hours of it (the
    // widest offsets there are), so between the samples a day before this
    // date's start and two days after it; the offsets in force there are
    // these two.
    const int before = sampleOffset(day - 1);
    const int after = sampleOffset(day + 2);
    // Earlier second first: the larger offset reaches the wall time sooner.
    const int offsets[2] = {std::max(before, after), std::min(before, after)};
    for (int i = 0; i < (before == after ? 1 : 2); ++i) {
        const std::int64_t candidate = wall - offsets[i];
        if (offsetAt(candidate) == offsets[i])
            found.values[static_cast<std::size_t>(found.count++)] = candidate;
    }
    return found;
}

std::optional<std::int64_t> LocalSeconds::ringsAt(const QDate &date, const QTime &time)
{
    const EpochSeconds all = of(date, time);
    if (all.count > 0)
        return all.values[0];
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    // Not shown at all: the time lies in the gap of a clock set forward, from
    // the offset `before` to the larger `after`. The change falls between the
    // second that shows the time at `after` (still at `before`) and the one
    // that shows it at `before` (already at `after`); halving finds it.
    const std::int64_t day = date.toJulianDay();
    const int before = sampleOffset(day - 1);
    const int after = sampleOffset(day + 2);
    if (after <= before)
        return std::nullopt;
    const std::int64_t wall = wallSecondOf(day, QTime(time.hour(), time.minute(), time.second()));
    std::int64_t stillBefore = wall - after;
    std::int64_t change = wall - before;
    if (offsetAt(change) != after)
        return std::nullopt;
    while (change - stillBefore > 1) {
        const std::int64_t middle = stillBefore + (change - stillBefore) / 2;
        (offsetAt(middle) == after ? change : stillBefore) = middle;
    }
    return change;
}

bool repeatsEarlierLocalTime(std::int64_t second, const QDateTime &zoneOf)
{
    const QDateTime local = atEpochSecond(second, zoneOf);
    LocalSeconds seconds(local);
    const std::optional<std::int64_t> first = seconds.ringsAt(local.date(), local.time());
    return first && *first < second;
}

} // namespace morrowtone
