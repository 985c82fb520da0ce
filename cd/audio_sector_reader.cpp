// SPDX-License-Identifier: GPL-3.0-or-later
#include "audio_sector_reader.h"

#include <cdio/cdio.h>

#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

#include <QtEndian>

#include <cstring>

namespace morrowtone {

namespace {

// Rereads of one sector before paranoia gives up on it and moves on.
constexpr int kParanoiaRetries = 5;

} // namespace

// The handle is moved into the reader, which owns it from then on; a null handle from openCdio
// makes readDiscToc give nothing, so open returns null and no reader is built.
std::unique_ptr<AudioSectorReader> AudioSectorReader::open(const std::string &devicePath, Mode mode)
{
    CdioHandle cdio = openCdio(QString::fromStdString(devicePath));
    std::optional<DiscToc> toc = readDiscToc(cdio.get());
    if (!toc)
        return nullptr;
    return std::unique_ptr<AudioSectorReader>(new AudioSectorReader(std::move(cdio), std::move(*toc), mode));
}

AudioSectorReader::AudioSectorReader(CdioHandle cdio, DiscToc toc, Mode mode)
    : cdio_(std::move(cdio)), toc_(std::move(toc))
{
    if (mode == Mode::Plain)
        return;
    // Paranoia works on top of the libcdio handle that is already open. If identifying the drive,
    // opening it or starting paranoia fails, paranoia_ stays null and readNext falls back to plain
    // reads.
    drive_ = cdio_cddap_identify_cdio(cdio_.get(), CDDA_MESSAGE_FORGETIT, nullptr);
    if (drive_ && cdio_cddap_open(drive_) == 0)
        paranoia_ = cdio_paranoia_init(drive_);
    if (paranoia_)
        cdio_paranoia_modeset(paranoia_, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
}

AudioSectorReader::~AudioSectorReader()
{
    // Paranoia was built from drive_, so it is freed before the drive is closed.
    if (paranoia_)
        cdio_paranoia_free(paranoia_);
    // The drive borrows the libcdio handle, which cdio_ closes.
    if (drive_)
        cdio_cddap_close_no_free_cdio(drive_);
}

void AudioSectorReader::seek(qint32 sector)
{
    // position_ drives plain reads, while paranoia keeps its own cursor, so both must be moved
    // together.
    position_ = sector;
    if (paranoia_)
        cdio_paranoia_seek(paranoia_, sector, SEEK_SET);
}

bool AudioSectorReader::readNext(qint16 *out)
{
    // The position advances even when the read fails, so a caller looping over readNext moves past
    // a bad sector; on the paranoia path the cursor lives inside paranoia and this value goes
    // unused.
    const qint32 sector = position_++;
    if (paranoia_) {
        // Paranoia hands back one sector of samples in its own buffer; they are copied out as they
        // are, without the byte swap the plain path does.
        const int16_t *samples = cdio_paranoia_read_limited(paranoia_, nullptr, kParanoiaRetries);
        if (!samples)
            return false;
        std::memcpy(out, samples, kSectorBytes);
        return true;
    }
    unsigned char raw[kSectorBytes];
    if (cdio_read_audio_sectors(cdio_.get(), raw, sector, 1) != DRIVER_OP_SUCCESS)
        return false;
    // Audio sectors hold little-endian samples.
    for (int i = 0; i < kSectorBytes / 2; ++i)
        out[i] = qFromLittleEndian<qint16>(raw + 2 * i);
    return true;
}

SectorRange playRange(const DiscToc &toc, int requestedTrack)
{
    auto start = toc.tracks.end();
    for (auto t = toc.tracks.begin(); t != toc.tracks.end(); ++t) {
        // Takes the first audio track seen unless a later audio track matches the request. With
        // tracks 1 data, 2 and 3 audio and 4 data, a request for 3 first picks 2 and then 3, then
        // stops.
        if (t->audio && (t->number == requestedTrack || start == toc.tracks.end()))
            start = t;
        if (t->audio && t->number == requestedTrack)
            break;
    }
    if (start == toc.tracks.end())
        return {};
    auto end = start;
    // Runs on through consecutive audio tracks. In that example the end is track 4's start; on an
    // all-audio disc it is the lead-out.
    while (end != toc.tracks.end() && end->audio)
        ++end;
    return {start->startSector, end == toc.tracks.end() ? toc.leadOutSector : end->startSector};
}

} // namespace morrowtone
