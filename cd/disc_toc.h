// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

namespace morrowtone {

// Sectors (frames) per second of CD audio, and the lead-in before sector 0.
inline constexpr qint32 kFramesPerSecond = 75;
inline constexpr qint32 kLeadInFrames = 150;
// Bytes of one audio sector: 588 stereo frames of 16-bit samples.
inline constexpr qint32 kSectorBytes = 2352;
inline constexpr qint32 kSectorPcmFrames = kSectorBytes / 4;

struct TocTrack {
    int number = 0;
    qint32 startSector = 0; // counted without the lead-in
    bool audio = false;
    bool operator==(const TocTrack &) const = default;
};

// A disc's table of contents: its tracks in order and where the lead-out
// starts.
struct DiscToc {
    std::vector<TocTrack> tracks;
    qint32 leadOutSector = 0;

    const TocTrack *track(int number) const;
    // Sectors from the track's start to the next track or the lead-out.
    qint32 trackLength(const TocTrack &track) const;
    bool hasAudio() const;
    bool operator==(const DiscToc &) const = default;
};

// Minute, second and frame of a count of frames.
struct Msf {
    int minute = 0;
    int second = 0;
    int frame = 0;
};
Msf toMsf(qint32 frames);

// The disc serial the system shows in track files: the minute/second/frame
// of every track's start (lead-in included) packed and summed, plus for a
// disc of fewer than three tracks the frames from the first track to the
// lead-out.
quint32 discSerial(const DiscToc &toc);

// The 44-byte RIFF CDDA track file of one audio track, or nothing for a
// track the disc does not have or a data track.
std::optional<QByteArray> trackFileRecord(const DiscToc &toc, int trackNumber);

} // namespace morrowtone
