#pragma once

#include "sound/pcm_source.h"

#include <QString>

#include <memory>

namespace morrowtone {

// The audio of a disc as a sound to play: 44.1 kHz stereo, from a track to
// the end of the disc's audio (see playRange). A worker thread opens the
// device and reads ahead into a buffer of a few seconds; read() only takes
// from that buffer and never waits for the drive.
class DiscPcmSource final : public PcmSource {
public:
    DiscPcmSource(const QString &devicePath, int track);
    // Returns at once; a worker stuck in a slow read ends on its own.
    ~DiscPcmSource() override;
    DiscPcmSource(const DiscPcmSource &) = delete;
    DiscPcmSource &operator=(const DiscPcmSource &) = delete;

    PcmFormat format() const override;
    // Buffered frames, or silence for the whole request while nothing is
    // buffered yet; 0 once everything has been read out.
    qint64 read(qint16 *out, qint64 frames) override;
    // Like read(), but waits for the worker instead of writing silence.
    qint64 readWaiting(qint16 *out, qint64 frames);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
};

} // namespace morrowtone
