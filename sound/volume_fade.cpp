// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume_fade.h"

#include <algorithm>

namespace morrowtone {

VolumeFade::VolumeFade(Mixer &mixer, Time stepInterval)
    : mixer_(mixer), stepInterval_(stepInterval > Time::zero() ? stepInterval : kStepInterval)
{}

void VolumeFade::start(Time now, std::int32_t alarmVolume, bool fadeAvailable)
{
    started_ = true;
    fadeLevel_ = 0;
    volume_ = alarmVolume;
    available_ = fadeAvailable;
    climbBase_ = 0;
    climbStart_ = now;
    climbing_ = climbable();
    plan(now);
}

void VolumeFade::alarmVolumeChanged(Time now, std::int32_t alarmVolume, bool fadeAvailable)
{
    if (!started_)
        return;
    // The steps until now were taken at the old volume.
    catchUp(now);
    volume_ = alarmVolume;
    available_ = fadeAvailable;
    if (climbing_) {
        climbing_ = climbable();
        plan(now);
    } else if (climbable()) {
        // Raised above the level reached: climb on from here.
        climbing_ = true;
        climbBase_ = fadeLevel_;
        climbStart_ = now;
        plan(now);
    }
}

void VolumeFade::update(Time now, std::int32_t alarmVolume, bool fadeAvailable)
{
    volume_ = alarmVolume;
    available_ = fadeAvailable;
    catchUp(now);
    plan(now);
}

std::optional<VolumeFade::Time> VolumeFade::due() const
{
    if (!climbing_)
        return std::nullopt;
    return due_;
}

std::int64_t VolumeFade::stepsSinceClimbStart(Time now) const
{
    return now < climbStart_ ? 0 : (now - climbStart_) / stepInterval_;
}

// Brings the level to the ramp's at now, writing it when it rose; the climb
// ends at the target (or when the mixer is not available).
void VolumeFade::catchUp(Time now)
{
    if (!climbing_)
        return;
    if (!climbable()) {
        climbing_ = false;
        return;
    }
    const std::int64_t steps = stepsSinceClimbStart(now);
    const std::int64_t level
        = std::min<std::int64_t>(target(volume_), climbBase_ + std::min<std::int64_t>(steps, INT32_MAX) * kStep);
    if (level > fadeLevel_) {
        fadeLevel_ = static_cast<std::int32_t>(level);
        mixer_.SetVolumeValue(static_cast<std::uint32_t>(fadeLevel_));
    }
    climbing_ = climbable();
}

// The next write: the next step of the write grid (steps 1, 1 + N, 1 + 2N,
// ... of the climb), or the step that reaches the target if that comes
// first.
void VolumeFade::plan(Time now)
{
    if (!climbing_)
        return;
    const std::int64_t steps = stepsSinceClimbStart(now);
    const std::int64_t nextOnGrid = steps < 1 ? 1 : 1 + kStepsPerWrite * ((steps - 1) / kStepsPerWrite + 1);
    const std::int64_t toTarget = (std::int64_t(target(volume_)) - climbBase_ + kStep - 1) / kStep;
    due_ = climbStart_ + stepInterval_ * std::max(steps + 1, std::min(nextOnGrid, toTarget));
}

} // namespace morrowtone
