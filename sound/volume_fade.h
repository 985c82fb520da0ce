// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mixer.h"

#include <cstdint>

namespace morrowtone {

// The fade-in of the master volume: each step raises fadeLevel by 10 and
// writes it, up to alarmVolume x 660. Plain logic; VolumeFader paces it.
class VolumeFade {
public:
    static constexpr std::int32_t kScale = 660;
    static constexpr std::int32_t kStep = 10;

    explicit VolumeFade(Mixer &mixer) : mixer_(mixer) {}

    // A fade starts (or starts again) from 0.
    void start() { fadeLevel_ = 0; }
    // One step at the current alarm volume; writes only while below the
    // target and while the fade is available (a mixer was found).
    void step(std::int32_t alarmVolume, bool fadeAvailable);
    // Whether a step at this volume would write.
    bool climbing(std::int32_t alarmVolume, bool fadeAvailable) const
    {
        return fadeAvailable && fadeLevel_ < target(alarmVolume);
    }
    static std::int32_t target(std::int32_t alarmVolume) { return alarmVolume * kScale; }
    std::int32_t fadeLevel() const { return fadeLevel_; }

private:
    Mixer &mixer_;
    std::int32_t fadeLevel_ = 0;
};

} // namespace morrowtone
