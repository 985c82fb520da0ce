// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_file_source.h"

#include <QString>
#include <QtGlobal>

namespace morrowtone {

// Reads the track files of an audio disc ("x:\track01.cda", 44-byte RIFF
// CDDA records) for one drive letter. A letter is accepted only when its
// drive shows a first track file. Every member is quiet: a missing file or
// an unreadable byte gives 0, the empty text, or an unchanged drive.
class ClsCDA {
public:
    explicit ClsCDA(TrackFileSource &source);

    // Consecutive track files from track01.cda on, at most 99.
    qint32 NumberOfTracks();
    // The disc serial of track 1's file as "XXXX-XXXX" (hexadecimal).
    QString Serial_Number();
    // Offers a drive: the first character of sDriveLetter, kept only when
    // that drive shows track01.cda. The empty text changes nothing.
    void CD_Drive(const QString &sDriveLetter);
    // The accepted letter in upper case and ":", or ":" alone.
    QString CD_Drive() const;
    qint32 Track_Number(qint32 sTrack);
    qint32 CDA_Version(qint32 sTrack);
    // Length and start as "M:SS"; the first track starts at "0:02", a
    // length of 0:00 is "N/A".
    QString Track_Length(qint32 sTrack);
    QString Track_Start(qint32 sTrack);
    // Start of the last track plus its length, as "M:SS".
    QString Total_CD_Length();

private:
    bool FileExists(const QString &path);
    QString TrackFilePath(qint32 sTrack) const;
    // Reads the bytes at the given offsets of a track file into fieldBytes;
    // false when the file does not exist.
    bool readFields(qint32 sTrack, std::initializer_list<qint64> offsets);
    QString minutesAndSeconds(qint32 sTrack, qint64 minuteOffset, qint64 secondOffset);

    TrackFileSource &source_;
    QString trackPath;
    QString driveLetter;
    QByteArray fieldBytes;
};

} // namespace morrowtone
