// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <pulse/volume.h>

#include <optional>
#include <vector>

// The volume of each channel of a sink on the test server, asked for
// synchronously on a private main loop; empty when it cannot be read.
std::vector<pa_volume_t> sinkVolumes(const char *server, const char *sink);
// Whether a sink of the test server is muted; nothing when it cannot be read.
std::optional<bool> sinkMuted(const char *server, const char *sink = "testsink");
// Mutes or unmutes a sink of the test server.
bool setSinkMuted(const char *server, bool muted, const char *sink = "testsink");

// Puts a sink of the test server back to its normal (100 %) volume, so that
// tests that listen to it hear full-scale sound whatever ran before.
bool resetSinkVolume(const char *server, const char *sink = "testsink");
