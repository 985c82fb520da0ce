// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pcm_source.h"
#include "pulse_connection.h"

#include <memory>

namespace morrowtone {

// One playback stream on the sound server. play() ends whatever this stream
// was playing and starts the new source; stop() ends it. Both return at once
// and may be called from any thread: connecting and writing happen on the
// sound thread. When the server is gone the next call reconnects; with no
// server at all the calls do nothing.
//
// How a source is played: the stream takes the source's format() once, when
// it is created, and then pulls frames with read() from the sound thread as
// the server asks for them (about 250 ms ahead). read() must return quickly;
// a source whose data is not ready yet (a worker still reading) writes
// silence and returns the frames asked for. When read() returns 0 the stream
// plays out what it holds and ends. A source is only ever touched on the
// sound thread (or under its lock when the PulsePlayback is destroyed). If
// the server goes away while a source from play() plays, the source is kept
// and playback resumes where it stopped once the server is back.
class PulsePlayback {
public:
    explicit PulsePlayback(PulseConnection &connection);
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback &) = delete;
    PulsePlayback &operator=(const PulsePlayback &) = delete;

    void play(std::unique_ptr<PcmSource> source);
    // Like play(), for a sound only worth playing now: when no server is
    // connected (or it goes away) the source is dropped instead of waiting.
    void playIfConnected(std::unique_ptr<PcmSource> source);
    void stop();

private:
    struct State;
    void start(std::unique_ptr<PcmSource> source, bool waitForServer);
    PulseClientHandle<State> state_;
};

} // namespace morrowtone
