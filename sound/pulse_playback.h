#pragma once

#include "pcm_source.h"

#include <memory>

namespace morrowtone {

class PulseConnection;

// One playback stream on the sound server. play() ends whatever this stream
// was playing and starts the new source; stop() ends it. Both return at once:
// connecting and writing happen on the sound thread. When the server is gone
// the next call reconnects; with no server at all the calls do nothing.
class PulsePlayback {
public:
    explicit PulsePlayback(PulseConnection &connection);
    ~PulsePlayback();
    PulsePlayback(const PulsePlayback &) = delete;
    PulsePlayback &operator=(const PulsePlayback &) = delete;

    void play(std::unique_ptr<PcmSource> source);
    void stop();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace morrowtone
