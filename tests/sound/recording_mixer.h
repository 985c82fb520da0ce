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

// Whether the values run start, start + 10, ... up to last, each once.
inline bool isStepRun(const std::vector<std::uint32_t> &values, std::uint32_t start, std::uint32_t last)
{
    if (values.empty() || values.front() != start || values.back() != last)
        return false;
    for (std::size_t i = 1; i < values.size(); ++i) {
        if (values[i] != values[i - 1] + 10)
            return false;
    }
    return true;
}
