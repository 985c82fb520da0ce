// SPDX-License-Identifier: GPL-3.0-or-later
#include "cls_cda.h"

namespace morrowtone {

namespace {

// Upper bound on how many track files NumberOfTracks probes.
constexpr qint32 kMaxTracks = 99;

// Offsets of the fields read from a track file.
constexpr qint64 kVersionOffset = 20;
constexpr qint64 kTrackNumberOffset = 22;
constexpr qint64 kSerialOffset = 24;
// These match trackFileRecord's layout, which stores each MSF as frame, second, minute, zero. The
// start MSF sits at 36, so second is at 37 and minute at 38; the length MSF sits at 40, giving 41
// and 42.
constexpr qint64 kStartSecondOffset = 37;
constexpr qint64 kStartMinuteOffset = 38;
constexpr qint64 kLengthSecondOffset = 41;
constexpr qint64 kLengthMinuteOffset = 42;

QString formatMinutesSeconds(qint64 minutes, qint64 seconds)
{
    // Seconds are zero-padded to two digits, so 3 and 5 give "3:05".
    return QStringLiteral("%1:%2").arg(minutes).arg(seconds, 2, 10, QLatin1Char('0'));
}

// Seconds of an "M:SS" text; "N/A" counts as no time at all.
std::optional<qint64> parseMinutesSeconds(const QString &text)
{
    if (text == u"N/A")
        return 0;
    const qsizetype colon = text.indexOf(u':');
    // A missing colon, or one at the start, is not a time. Seconds are not range-checked, so
    // "1:75" gives 135.
    if (colon <= 0)
        return std::nullopt;
    bool minutesOk = false;
    bool secondsOk = false;
    const qint64 minutes = text.left(colon).toLongLong(&minutesOk);
    const qint64 seconds = text.mid(colon + 1).toLongLong(&secondsOk);
    if (!minutesOk || !secondsOk)
        return std::nullopt;
    return minutes * 60 + seconds;
}

} // namespace

ClsCDA::ClsCDA(TrackFileSource &source) : source_(source) {}

// A file exists exactly when the source reports a length for it.
bool ClsCDA::FileExists(const QString &path) { return source_.fileLength(path).has_value(); }

QString ClsCDA::TrackFilePath(qint32 sTrack) const
{
    if (sTrack <= 0)
        return QString();
    // Track 7 on drive "d" gives "d:\track07.cda"; numbers of three digits are not padded.
    return driveLetter + QStringLiteral(":\\track%1.cda").arg(sTrack, 2, 10, QLatin1Char('0'));
}

void ClsCDA::CD_Drive(const QString &sDriveLetter)
{
    if (sDriveLetter.isEmpty())
        return;
    // Only the first character is kept and stored as given; the getter upper-cases it.
    const QString candidate = sDriveLetter.left(1);
    if (FileExists(candidate + QStringLiteral(":\\track01.cda")))
        driveLetter = candidate;
}

QString ClsCDA::CD_Drive() const { return driveLetter.toUpper() + QStringLiteral(":"); }

qint32 ClsCDA::NumberOfTracks()
{
    qint32 count = 0;
    // Stops at the first gap, so files for tracks 1, 2 and 4 count as 2.
    for (qint32 sTrack = 1; sTrack <= kMaxTracks; ++sTrack) {
        if (!FileExists(TrackFilePath(sTrack)))
            break;
        ++count;
    }
    return count;
}

bool ClsCDA::readFields(qint32 sTrack, std::initializer_list<qint64> offsets)
{
    trackPath = TrackFilePath(sTrack);
    // fieldBytes is reset to zeros of the right size before the existence check, so callers never
    // see bytes left from an earlier read.
    fieldBytes = QByteArray(qsizetype(offsets.size()), '\0');
    if (!FileExists(trackPath))
        return false;
    qsizetype element = 0;
    for (qint64 offset : offsets) {
        // A byte that cannot be read (a short file) stays 0.
        if (const std::optional<quint8> byte = source_.readByte(trackPath, offset))
            fieldBytes[element] = char(*byte);
        ++element;
    }
    return true;
}

qint32 ClsCDA::Track_Number(qint32 sTrack)
{
    if (!readFields(sTrack, {kTrackNumberOffset}))
        return 0;
    // The cast to quint8 keeps a byte of 128 or more from turning negative through char.
    return quint8(fieldBytes.at(0));
}

qint32 ClsCDA::CDA_Version(qint32 sTrack)
{
    if (!readFields(sTrack, {kVersionOffset}))
        return 0;
    return quint8(fieldBytes.at(0));
}

QString ClsCDA::minutesAndSeconds(qint32 sTrack, qint64 minuteOffset, qint64 secondOffset)
{
    if (!readFields(sTrack, {minuteOffset, secondOffset}))
        return QString();
    const quint8 minutes = quint8(fieldBytes.at(0));
    const quint8 seconds = quint8(fieldBytes.at(1));
    // Both bytes 0 cannot be told apart from unread bytes, so it shows as "N/A".
    if (minutes == 0 && seconds == 0)
        return QStringLiteral("N/A");
    return formatMinutesSeconds(minutes, seconds);
}

QString ClsCDA::Track_Length(qint32 sTrack)
{
    return minutesAndSeconds(sTrack, kLengthMinuteOffset, kLengthSecondOffset);
}

QString ClsCDA::Track_Start(qint32 sTrack)
{
    // Built before Track_Number runs, because that call overwrites fieldBytes and trackPath.
    QString text = minutesAndSeconds(sTrack, kStartMinuteOffset, kStartSecondOffset);
    if (text.isEmpty())
        return text;
    // The first track starts after the two-second lead-in, whatever its file says.
    if (Track_Number(sTrack) <= 1)
        return QStringLiteral("0:02");
    // No track but the first can start at 0:00: both bytes 0 means nothing was read.
    return text == u"N/A" ? QString() : text;
}

QString ClsCDA::Serial_Number()
{
    // The serial is stored little-endian, so reading its bytes in reverse puts the most
    // significant first: stored bytes 78 56 34 12 give "12345678" and then "1234-5678".
    if (!readFields(1, {kSerialOffset + 3, kSerialOffset + 2, kSerialOffset + 1, kSerialOffset}))
        return QString();
    const QString hex = QString::fromLatin1(fieldBytes.toHex().toUpper());
    return hex.left(4) + u'-' + hex.mid(4);
}

QString ClsCDA::Total_CD_Length()
{
    // The total is taken from the last track found. With start "50:10" and length "4:55", it is
    // 3010 + 295 = 3305 seconds, shown as "55:05".
    const qint32 n = NumberOfTracks();
    const QString length = Track_Length(n);
    const QString start = Track_Start(n);
    if (length.isEmpty() || start.isEmpty())
        return QString();
    // A length of "N/A" parses as 0, so the total is then just the last track's start.
    const std::optional<qint64> lengthSeconds = parseMinutesSeconds(length);
    const std::optional<qint64> startSeconds = parseMinutesSeconds(start);
    if (!lengthSeconds || !startSeconds)
        return QString();
    const qint64 total = *startSeconds + *lengthSeconds;
    return formatMinutesSeconds(total / 60, total % 60);
}

} // namespace morrowtone
