// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

namespace morrowtone {

// The system's master volume on the fade's scale: 0 .. 65535 maps onto the
// default output's silence .. normal (100 %) volume.
class Mixer {
public:
    virtual ~Mixer() = default;
    // Connects to the sound system; false when it cannot be reached.
    virtual bool open() = 0;
    // Finds the master output volume control (the default sink).
    virtual bool FindVolumeControl() = 0;
    // Sets one value on every channel of that control. Never waits for the
    // sound system's answer; true when the request was sent.
    virtual bool SetVolumeValue(std::uint32_t value) = 0;
};

// A mixer that is never there.
class NoMixer final : public Mixer {
public:
    bool open() override { return false; }
    bool FindVolumeControl() override { return false; }
    bool SetVolumeValue(std::uint32_t) override { return false; }
};

} // namespace morrowtone
