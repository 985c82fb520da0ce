// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "mixer.h"

#include <pulse/volume.h>

#include "pulse_connection.h"

#include <chrono>

namespace morrowtone {

// The master volume on the sound server: the volume of the default sink.
//
// open() is the one call that waits, and only at start-up: for at most
// kOpenTimeout for the first connection, since its answer decides whether
// "Fade Volume" is offered. FindVolumeControl() waits at most
// kFindTimeout for the server to name its default sink.
//
// SetVolumeValue() never waits. Values go out one request at a time; values
// that arrive while one is on its way are grouped, so that only the newest
// is sent next, and the last value always arrives (after a reconnection if
// the server went away meanwhile). Each value is one request to the default
// sink, which the mixer asks the server for once and again whenever the
// server announces a change of its defaults (or a request fails, as it does
// for a sink that went away): so a change of output device is followed
// from the next value on, and the volume always has the channel count of
// the sink it is sent to.
//
// The outputs an alarm plays on are the sinks its streams are connected to
// (PulseClient::onAlarmSoundOn). Each is looked at once per alarm: unmuted
// when muted, raised when near silence and asked to. While the alarm lasts
// the mixer follows the mute of each sink it unmuted, from the server's
// sink events: once the server has shown it unmuted, a mute seen afterwards
// is someone else's doing, and that sink is left as it is when the alarm
// ends. (Two changes that both land between two looks, a mute and an
// unmute within a moment, cannot be told apart from none.)
class PulseMixer final : public Mixer {
public:
    static constexpr std::chrono::milliseconds kOpenTimeout{1500};
    static constexpr std::chrono::milliseconds kFindTimeout{500};
    static constexpr std::uint32_t kFullScale = 65535;

    explicit PulseMixer(PulseConnection &connection);
    ~PulseMixer() override;
    PulseMixer(const PulseMixer &) = delete;
    PulseMixer &operator=(const PulseMixer &) = delete;

    bool open() override;
    bool FindVolumeControl() override;
    // value / 65535 of the normal (100 %) volume, on every channel alike;
    // values above 65535 give 100 %. True when the server is connected.
    bool SetVolumeValue(std::uint32_t value) override;
    void alarmSoundStarting(std::optional<std::uint32_t> raiseSilentTo) override;
    void alarmSoundEnded() override;

    // The server's volume for a value of the fade's scale.
    static pa_volume_t toPulseVolume(std::uint32_t value);

private:
    struct State;
    PulseClientHandle<State> state_;
};

} // namespace morrowtone
