// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace morrowtone {

// Interleaved signed 16-bit samples at this rate and channel count.
struct PcmFormat {
    int sampleRate = 44100;
    int channels = 2;
    bool operator==(const PcmFormat &) const = default;
};

// A sound to play, pulled by the playback stream from the sound thread.
class PcmSource {
public:
    virtual ~PcmSource() = default;
    virtual PcmFormat format() const = 0;
    // Fills out with up to `frames` frames and returns how many it wrote.
    // Must not block for long: a source with nothing ready yet writes
    // silence. Returns 0 only when the sound has ended.
    virtual qint64 read(qint16 *out, qint64 frames) = 0;
};

} // namespace morrowtone
