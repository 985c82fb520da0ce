// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

// A BIN/CUE disc image written for the tests: raw 2352-byte sectors, audio
// tracks as 16-bit stereo little-endian samples at 44.1 kHz, each audio
// track a sine tone of its own.
struct ImageTrack {
    int sectors = 0;
    double toneHz = 0; // audio tracks
    bool audio = true; // false: a MODE1/2352 data track
};

struct DiscImage {
    QString cuePath;
    QByteArray bin; // everything written to the .bin
    std::vector<int> startSectors;
};

DiscImage writeDiscImage(const QString &folder, const QString &name, const std::vector<ImageTrack> &tracks);
