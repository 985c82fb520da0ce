// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pcm_source.h"
#include "pulse_playback.h"
#include "wave_player.h"

#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace morrowtone {

class PulseConnection;

// Opens the sound at a path, played in a loop or once; nullptr when it
// cannot be played. It may block (a network path), and so may the read()
// of what it returns: both run on a reader thread of their own.
using WaveOpener = std::function<std::unique_ptr<PcmSource>(const QString &path, bool loop)>;

// The wave sound on the sound server: one stream, one current sound.
//
// Both calls return at once. Each ends the current sound on the spot, then a
// reader thread opens the file and reads it a second ahead of the stream
// (see ReadAheadBuffer), so that neither the caller nor the sound thread
// ever waits for the file. The stream starts once that second is read.
//
// A looping alarm is never silent:
// - a wave that cannot be played (missing, not a regular file, not sound,
//   an empty path) loops the built-in alarm sound in its place, and so does
//   a loop for which no reader thread can be started;
// - a wave that has not started within kStartDeadline of the call (its file
//   is slow to open or to read) rings the built-in sound until it starts;
// - a wave whose reader falls behind while it loops plays silence for at
//   most a second (ReadAheadSource::kUnderrunSeconds), then the built-in
//   sound until the reader catches up;
// - a wave that stops being readable goes on with the built-in sound.
// A missing blank.wav still ends the loop: the stop plays nothing in its
// place. The stop sound is played only while a server is connected; it is
// never waited for.
class PulseWavePlayer final : public WavePlayer {
public:
    static constexpr std::chrono::milliseconds kStartDeadline{1000};

    // programFolder: where blank.wav lives (the program's data folder: beside
    // the executable in the build tree, share/morrowtone/ when installed).
    // open: how sound files are opened; tests pass their own.
    PulseWavePlayer(PulseConnection &connection, const QString &programFolder, WaveOpener open = {});
    ~PulseWavePlayer() override;

    void PlayWaveLoop(const QString &path) override;
    void StopWaveSound() override;

private:
    struct Shared;
    void start(const QString &path, bool loop);
    static void readWave(const std::shared_ptr<Shared> &shared, quint64 serial, const QString &path, bool loop,
                         const WaveOpener &open);
    static void readWaveUnguarded(const std::shared_ptr<Shared> &shared, quint64 serial, const QString &path, bool loop,
                                  const WaveOpener &open);

    PulseConnection &connection_;
    PulsePlayback playback_;
    QString blankPath_;
    WaveOpener open_;
    std::shared_ptr<Shared> shared_;
};

} // namespace morrowtone
