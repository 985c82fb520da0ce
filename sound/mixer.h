// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <optional>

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

    // An alarm is about to play its sound. Until alarmSoundEnded(), each
    // output that an alarm's sound plays on is made audible: unmuted, and,
    // when its volume is below 1 % and `raiseSilentTo` is given, set to that
    // value (the scale of SetVolumeValue). Never waits. A mixer that cannot
    // see the alarm's outputs does nothing.
    virtual void alarmSoundStarting(std::optional<std::uint32_t> raiseSilentTo) { (void)raiseSilentTo; }
    // The alarm was dismissed, or another took over: each output it unmuted
    // is muted again, unless something else changed that output's mute
    // meanwhile. Volumes stay as they are. Never waits.
    virtual void alarmSoundEnded() {}
};

// A mixer that is never there.
class NoMixer final : public Mixer {
public:
    bool open() override { return false; }
    bool FindVolumeControl() override { return false; }
    bool SetVolumeValue(std::uint32_t) override { return false; }
};

} // namespace morrowtone
