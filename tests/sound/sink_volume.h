#pragma once

#include <pulse/volume.h>

#include <vector>

// The volume of each channel of a sink on the test server, asked for
// synchronously on a private main loop; empty when it cannot be read.
std::vector<pa_volume_t> sinkVolumes(const char *server, const char *sink);
