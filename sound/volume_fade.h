// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mixer.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace morrowtone {

// The fade-in of the master volume, as plain logic over times the caller
// gives (VolumeFader keeps the clock and the timer).
//
// The ramp: from the firing, one step every kStepInterval (64 a second),
// each 10 units higher, up to alarmVolume x 660; the ramp stops there. A
// higher alarm volume later climbs on from the level reached, steps again
// counted from the moment it was raised; a lower one never lowers the
// volume; a new firing starts again from 0.
//
// The mixer is not written at every step: at the first step (the volume
// drops to 10 at once), then every kStepsPerWrite steps (under 11 writes a
// second), and at the step that reaches the target, each time with the
// ramp's level at that moment, computed from the time elapsed. So the volume
// never trails the ramp by more than kStepsPerWrite steps of 10 (60 units,
// 0.09 % of full scale, reached the instant a write falls due; plus whatever
// a late timer adds), it ends on exactly the same value, and a fade at 75
// takes 77 s with 826 writes instead of 4,950, which is what costs CPU here
// and in the sound server.
class VolumeFade {
public:
    using Time = std::chrono::nanoseconds; // on a steady clock
    static constexpr std::int32_t kScale = 660;
    static constexpr std::int32_t kStep = 10;
    static constexpr Time kStepInterval{15'625'000};
    static constexpr std::int64_t kStepsPerWrite = 6;

    explicit VolumeFade(Mixer &mixer, Time stepInterval = kStepInterval);

    // A firing with "Fade Volume" on: the ramp starts again from 0 at now.
    void start(Time now, std::int32_t alarmVolume, bool fadeAvailable);
    // The alarm volume became alarmVolume at now.
    void alarmVolumeChanged(Time now, std::int32_t alarmVolume, bool fadeAvailable);
    // The write that due() named is due (or past): brings the volume up to
    // the ramp at now.
    void update(Time now, std::int32_t alarmVolume, bool fadeAvailable);
    // When the next write is due; nothing while the ramp does not climb.
    std::optional<Time> due() const;

    // The level written last (0 at the start of a fade).
    std::int32_t fadeLevel() const { return fadeLevel_; }
    static std::int32_t target(std::int32_t alarmVolume) { return alarmVolume * kScale; }

private:
    bool climbable() const { return available_ && fadeLevel_ < target(volume_); }
    std::int64_t stepsSinceClimbStart(Time now) const;
    void catchUp(Time now);
    void plan(Time now);

    Mixer &mixer_;
    const Time stepInterval_;
    std::int32_t fadeLevel_ = 0;
    std::int32_t volume_ = 0;
    bool available_ = false;
    bool started_ = false;
    bool climbing_ = false;
    std::int32_t climbBase_ = 0; // the level the current climb started from
    Time climbStart_{0};
    Time due_{0};
};

} // namespace morrowtone
