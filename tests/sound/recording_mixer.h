// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/mixer.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Keeps every value written, and passes it on to a real mixer when given one.
class RecordingMixer final : public morrowtone::Mixer {
public:
    explicit RecordingMixer(morrowtone::Mixer *next = nullptr) : next_(next) {}
    bool open() override { return next_ && next_->open(); }
    bool FindVolumeControl() override { return next_ && next_->FindVolumeControl(); }
    bool SetVolumeValue(std::uint32_t value) override
    {
        values.push_back(value);
        return !next_ || next_->SetVolumeValue(value);
    }
    std::vector<std::uint32_t> values;

private:
    morrowtone::Mixer *next_;
};

// Whether the values climb to `last` in whole steps of 10, each higher than
// the one before.
inline bool isRampRun(const std::vector<std::uint32_t> &values, std::uint32_t last)
{
    if (values.empty() || values.back() != last)
        return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (values[i] % 10 != 0 || (i > 0 && values[i] <= values[i - 1]))
            return false;
    }
    return true;
}
