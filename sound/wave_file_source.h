// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pcm_source.h"

#include <QString>

#include <memory>
#include <vector>

typedef struct sf_private_tag SNDFILE;

namespace morrowtone {

// A sound file read a chunk at a time with libsndfile, as 16-bit samples at
// the file's own rate and channel count. Integer encodings are read as short;
// floating-point data is read as float and converted here, because
// libsndfile's own float-to-short reading either rounds full-scale 1.0
// samples to next to nothing or rescales the file to its peak. Looping reads start over at frame 0
// when the end is reached, in the same read(), so the loop has no gap.
class WaveFileSource final : public PcmSource {
public:
    // Opens the file at exactly this path. nullptr when it is no regular
    // file (a FIFO or a device is never opened in a way that could block),
    // cannot be read as sound, holds no frames, or has a format no sound
    // server takes. May still be slow (a network path), and so may read():
    // call both off the window's and the sound thread.
    static std::unique_ptr<WaveFileSource> open(const QString &path, bool loop);
    ~WaveFileSource() override;
    WaveFileSource(const WaveFileSource &) = delete;
    WaveFileSource &operator=(const WaveFileSource &) = delete;

    PcmFormat format() const override { return format_; }
    // Returns 0 at the end of a file played once, or when the file can no
    // longer be read.
    qint64 read(qint16 *out, qint64 frames) override;

    // The open file, which libsndfile reads through.
    struct Descriptor {
        explicit Descriptor(int f) : fd(f) {}
        ~Descriptor();
        Descriptor(const Descriptor &) = delete;
        Descriptor &operator=(const Descriptor &) = delete;
        int fd;
    };

private:
    WaveFileSource(std::unique_ptr<Descriptor> fd, SNDFILE *file, PcmFormat format, bool loop, bool floatData);
    qint64 readFrames(qint16 *out, qint64 frames);

    std::unique_ptr<Descriptor> fd_; // outlives file_
    SNDFILE *file_;
    PcmFormat format_;
    bool loop_;
    bool floatData_;
    std::vector<float> floats_;
};

} // namespace morrowtone
