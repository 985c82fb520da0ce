// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pulse_playback.h"
#include "wave_player.h"

#include <QString>

#include <memory>

namespace morrowtone {

class PulseConnection;

// The wave sound on the sound server: one stream, one current sound.
//
// Both calls return at once. Each ends the current sound on the spot, then a
// short-lived worker thread opens the file (which may be slow on a network
// path) and hands it to the stream, unless a newer call came in meanwhile.
// The file then streams from disk a chunk at a time.
//
// A looping wave that cannot be played (missing, unreadable, not sound,
// empty path) or that stops being readable is replaced by the built-in
// alarm sound, so an alarm never stays silent; so is a loop for which no
// worker thread can be started. A missing blank.wav still
// ends the loop: the stop plays nothing in its place.
class PulseWavePlayer final : public WavePlayer {
public:
    // programFolder: where blank.wav lives (the executable's folder).
    PulseWavePlayer(PulseConnection &connection, const QString &programFolder);
    ~PulseWavePlayer() override;

    void PlayWaveLoop(const QString &path) override;
    void StopWaveSound() override;

private:
    struct Shared;
    void start(const QString &path, bool loop);

    PulsePlayback playback_;
    QString blankPath_;
    std::shared_ptr<Shared> shared_;
};

} // namespace morrowtone
