// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_toc.h"

#include <QtEndian>

namespace morrowtone {

// Linear search returning the first track with that number, or null.
const TocTrack *DiscToc::track(int number) const
{
    for (const TocTrack &t : tracks) {
        if (t.number == number)
            return &t;
    }
    return nullptr;
}

qint32 DiscToc::trackLength(const TocTrack &t) const
{
    // t must be an element of tracks, since this compares addresses. A track ends where the next
    // entry in the vector starts, and the last one ends at the lead-out.
    const qint32 end = &t == &tracks.back() ? leadOutSector : (&t + 1)->startSector;
    return end - t.startSector;
}

bool DiscToc::hasAudio() const
{
    for (const TocTrack &t : tracks) {
        if (t.audio)
            return true;
    }
    return false;
}

Msf toMsf(qint32 frames)
{
    // Splits a frame count into minutes, seconds within the minute and frames within the second.
    return {frames / (60 * kFramesPerSecond), frames / kFramesPerSecond % 60, frames % kFramesPerSecond};
}

quint32 discSerial(const DiscToc &toc)
{
    // Adds each track's absolute start, including the lead-in, packed as minute<<16 | second<<8 |
    // frame; the sum wraps in 32 bits.
    quint32 serial = 0;
    for (const TocTrack &t : toc.tracks) {
        const Msf start = toMsf(t.startSector + kLeadInFrames);
        serial += quint32(start.minute) << 16 | quint32(start.second) << 8 | quint32(start.frame);
    }
    if (toc.tracks.size() < 3 && !toc.tracks.empty())
        serial += quint32(toc.leadOutSector - toc.tracks.front().startSector);
    return serial;
}

namespace {

void appendLe16(QByteArray &out, quint16 value)
{
    char bytes[2];
    qToLittleEndian(value, bytes);
    out.append(bytes, 2);
}

void appendLe32(QByteArray &out, quint32 value)
{
    char bytes[4];
    qToLittleEndian(value, bytes);
    out.append(bytes, 4);
}

void appendMsf(QByteArray &out, const Msf &msf)
{
    // Writes frame, second, minute and a zero pad byte, the order ClsCDA reads back at its
    // offsets.
    out.append(char(msf.frame));
    out.append(char(msf.second));
    out.append(char(msf.minute));
    out.append('\0');
}

} // namespace

std::optional<QByteArray> trackFileRecord(const DiscToc &toc, int trackNumber)
{
    const TocTrack *t = toc.track(trackNumber);
    // A missing track or a data track has no record.
    if (!t || !t->audio)
        return std::nullopt;
    const qint32 length = toc.trackLength(*t);
    QByteArray record;
    record.reserve(44);
    // The record is 44 bytes: "RIFF", the size 36 of what follows, "CDDA", "fmt " with chunk size
    // 24, version 1, track number, serial, start sector, length in sectors, start MSF and length
    // MSF.
    record.append("RIFF", 4);
    appendLe32(record, 36);
    record.append("CDDA", 4);
    record.append("fmt ", 4);
    appendLe32(record, 24);
    appendLe16(record, 1);
    appendLe16(record, quint16(t->number));
    appendLe32(record, discSerial(toc));
    appendLe32(record, quint32(t->startSector));
    appendLe32(record, quint32(length));
    // The start MSF includes the lead-in; the length MSF does not.
    appendMsf(record, toMsf(t->startSector + kLeadInFrames));
    appendMsf(record, toMsf(length));
    return record;
}

} // namespace morrowtone
