// SPDX-License-Identifier: GPL-3.0-or-later
#include "cdrom_track_file_source.h"

#include "cdio_util.h"
#include "drive_letters.h"

namespace morrowtone {

CdromTrackFileSource::CdromTrackFileSource(QStringList devicePaths)
    : CdromTrackFileSource(std::move(devicePaths), [](const QString &path) { return readDiscToc(path); })
{}

CdromTrackFileSource::CdromTrackFileSource(QStringList devicePaths, TocReader reader)
    : devicePaths_(std::move(devicePaths)), reader_(std::move(reader))
{}

// Also drops cached "no disc" answers, so an inserted disc is seen on the next read.
void CdromTrackFileSource::refresh() { tocs_.clear(); }

const std::optional<DiscToc> &CdromTrackFileSource::toc(const QString &devicePath)
{
    auto cached = tocs_.find(devicePath);
    // An absent answer (std::nullopt) is stored too, so an empty drive is not reopened for every
    // byte read.
    if (cached == tocs_.end())
        cached = tocs_.insert(devicePath, reader_(devicePath));
    return *cached;
}

// Goes from path to drive letter, to device index, to track number, to table of contents, and
// builds the 44-byte record; any failing step gives nothing. The record is rebuilt on each call
// from the cached table.
std::optional<QByteArray> CdromTrackFileSource::record(const QString &path)
{
    const std::optional<DrivePath> parts = splitDrivePath(path);
    if (!parts)
        return std::nullopt;
    const int index = cdDriveIndex(parts->letter);
    // A letter outside the CD letters, or past the devices given, has no file.
    if (index < 0 || index >= devicePaths_.size())
        return std::nullopt;
    const std::optional<int> number = trackFileNumber(parts->fileName);
    if (!number)
        return std::nullopt;
    const std::optional<DiscToc> &disc = toc(devicePaths_.at(index));
    if (!disc)
        return std::nullopt;
    return trackFileRecord(*disc, *number);
}

std::optional<qint64> CdromTrackFileSource::fileLength(const QString &path)
{
    // A file's length is the size of its record.
    const std::optional<QByteArray> bytes = record(path);
    if (!bytes)
        return std::nullopt;
    return bytes->size();
}

std::optional<quint8> CdromTrackFileSource::readByte(const QString &path, qint64 offset)
{
    const std::optional<QByteArray> bytes = record(path);
    // Offsets outside the record give nothing rather than a byte.
    if (!bytes || offset < 0 || offset >= bytes->size())
        return std::nullopt;
    return quint8(bytes->at(offset));
}

} // namespace morrowtone
