// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cdio_util.h"
#include "disc_toc.h"

#include <QtGlobal>

#include <memory>
#include <string>

typedef struct cdrom_drive_s cdrom_drive_t;
typedef struct cdrom_paranoia_s cdrom_paranoia_t;

namespace morrowtone {

// Reads the audio sectors of a disc in order, as 16-bit stereo samples in
// host byte order: through cd-paranoia (error correction, retries bounded so
// a scratch never stalls for good), or plain sector reads when paranoia
// cannot take the device. All calls block and belong on a worker thread.
class AudioSectorReader {
public:
    enum class Mode { Paranoia, Plain };
    // Nothing when the device cannot be opened or holds no disc. Paranoia
    // falls back to plain reads when it cannot take the device.
    static std::unique_ptr<AudioSectorReader> open(const std::string &devicePath, Mode mode = Mode::Paranoia);
    ~AudioSectorReader();
    AudioSectorReader(const AudioSectorReader &) = delete;
    AudioSectorReader &operator=(const AudioSectorReader &) = delete;

    const DiscToc &toc() const { return toc_; }
    bool usesParanoia() const { return paranoia_ != nullptr; }

    // Positions the reader at a sector.
    void seek(qint32 sector);
    // Reads the sector at the position into out (kSectorPcmFrames frames)
    // and moves on; false when it cannot be read.
    bool readNext(qint16 *out);

private:
    AudioSectorReader(CdioHandle cdio, DiscToc toc, Mode mode);

    CdioHandle cdio_;
    DiscToc toc_;
    cdrom_drive_t *drive_ = nullptr;
    cdrom_paranoia_t *paranoia_ = nullptr;
    qint32 position_ = 0;
};

// The sectors to play for a requested track: from that track, or from the
// first audio track when the disc has no audio track of that number, to the
// end of the audio that follows it (the lead-out or the next data track).
// Empty (first == end) on a disc without audio.
struct SectorRange {
    qint32 first = 0;
    qint32 end = 0;
    bool operator==(const SectorRange &) const = default;
};
SectorRange playRange(const DiscToc &toc, int requestedTrack);

} // namespace morrowtone
