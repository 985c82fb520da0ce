// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/volume.h>

#include <optional>

// The level a sound server keeps for streams of media.role "alarm" (as
// PulseAudio's module-stream-restore and WirePlumber do by role) and hands
// to each new one.
struct StreamLevel {
    pa_volume_t volume = PA_VOLUME_NORM; // the highest channel's
    bool muted = false;
    bool operator==(const StreamLevel &) const = default;
};

// What the test server gives a new playback stream of media.role "alarm"
// that asks for no level of its own; nothing when none could be made.
std::optional<StreamLevel> levelOfNewAlarmStream(const char *server);

// Has the test server remember `level` for streams of media.role "alarm",
// as a sound mixer does when the user turns a ringing alarm down: sets it on
// such a stream while it plays, then waits (up to five seconds) until a new
// stream gets it. False when it was not remembered.
bool rememberAlarmStreamLevel(const char *server, StreamLevel level);
