// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace morrowtone {

// The one current wave sound. Both calls return at once; a new call ends
// whatever wave sound was playing.
class WavePlayer {
public:
    virtual ~WavePlayer() = default;
    // Plays the file from its start in an endless loop, until the next call.
    // An empty path, or a file that cannot be played, loops the built-in
    // alarm sound instead.
    virtual void PlayWaveLoop(const QString &path) = 0;
    // Ends any wave sound by playing the silent blank.wav once in its place.
    virtual void StopWaveSound() = 0;
};

// A player that plays nothing.
class SilentWavePlayer final : public WavePlayer {
public:
    void PlayWaveLoop(const QString &) override {}
    void StopWaveSound() override {}
};

} // namespace morrowtone
