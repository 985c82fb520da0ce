// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/alarm_beep_source.h"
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
    // buffered yet; 0 once everything has been read out. When no sector at
    // all could be read, the built-in alarm sound plays, endlessly.
    qint64 read(qint16 *out, qint64 frames) override;
    // The disc's own audio, like read() but waiting for the worker instead
    // of writing silence, and with no built-in sound: 0 at the end.
    qint64 readWaiting(qint16 *out, qint64 frames);

    struct Shared;

private:
    std::shared_ptr<Shared> shared_;
    AlarmBeepSource fallback_{PcmFormat{44100, 2}};
};

} // namespace morrowtone
