// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_image.h"

#include <QDir>
#include <QFile>
#include <QtEndian>

#include <cmath>
#include <numbers>

namespace {

// Turns a sector count into a cue-sheet minutes:seconds:frames time at 75 sectors a second and
// 4500 a minute; for example, 4575 gives 4575/4500 = 1, 4575/75 = 61 and 61 % 60 = 1, and 4575 %
// 75 = 0, so the result is "01:01:00".
QString msf(int sectors)
{
    return QStringLiteral("%1:%2:%3")
        .arg(sectors / 4500, 2, 10, QLatin1Char('0'))
        .arg(sectors / 75 % 60, 2, 10, QLatin1Char('0'))
        .arg(sectors % 75, 2, 10, QLatin1Char('0'));
}

} // namespace

DiscImage writeDiscImage(const QString &folder, const QString &name, const std::vector<ImageTrack> &tracks)
{
    DiscImage image;
    QString cue = QStringLiteral("FILE \"%1.bin\" BINARY\n").arg(name);
    int sector = 0;
    int trackNumber = 1;
    for (const ImageTrack &track : tracks) {
        // Start sectors add up the earlier tracks' lengths, so tracks of 75 and 75 sectors start
        // at 0 and 75, and the second INDEX 01 reads 00:01:00.
        image.startSectors.push_back(sector);
        cue += QStringLiteral("  TRACK %1 %2\n    INDEX 01 %3\n")
                   .arg(trackNumber++, 2, 10, QLatin1Char('0'))
                   .arg(track.audio ? QStringLiteral("AUDIO") : QStringLiteral("MODE1/2352"))
                   .arg(msf(sector));
        // A 2352-byte sector holds 588 stereo frames of 4 bytes each.
        const qint64 frames = qint64(track.sectors) * 588;
        QByteArray data(frames * 4, '\0');
        for (qint64 i = 0; i < frames; ++i) {
            // A data track gets a ramp of i * 37 cut to 16 bits instead of a tone.
            const qint16 value = track.audio
                ? qint16(std::lround(9000 * std::sin(2 * std::numbers::pi * track.toneHz * double(i) / 44100)))
                : qint16(i * 37);
            // The same sample goes to the left and right channel.
            qToLittleEndian(value, data.data() + i * 4);
            qToLittleEndian(value, data.data() + i * 4 + 2);
        }
        image.bin += data;
        sector += track.sectors;
    }
    // If either file cannot be opened, it is left unwritten and the image is still returned.
    QFile bin(QDir(folder).filePath(name + QStringLiteral(".bin")));
    if (bin.open(QIODevice::WriteOnly))
        bin.write(image.bin);
    image.cuePath = QDir(folder).filePath(name + QStringLiteral(".cue"));
    QFile cueFile(image.cuePath);
    if (cueFile.open(QIODevice::WriteOnly))
        cueFile.write(cue.toUtf8());
    return image;
}
