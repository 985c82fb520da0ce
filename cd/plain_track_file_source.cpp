// SPDX-License-Identifier: GPL-3.0-or-later
#include "plain_track_file_source.h"

#include "drive_letters.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace morrowtone {

void PlainTrackFileSource::setDriveRoot(QChar letter, const QString &folder)
{
    // Stored upper case, and lookups upper-case too, so either case finds the folder; setting a
    // letter again replaces its folder.
    roots_.insert(letter.toUpper(), folder);
}

std::optional<QString> PlainTrackFileSource::localPath(const QString &path) const
{
    const std::optional<DrivePath> parts = splitDrivePath(path);
    if (!parts)
        return std::nullopt;
    // With 'E' set to "/srv/disc", "e:\track01.cda" becomes "/srv/disc/track01.cda"; the name is a
    // single entry, since splitDrivePath refuses separators and dot-only names.
    const auto root = roots_.constFind(parts->letter.toUpper());
    if (root == roots_.constEnd())
        return std::nullopt;
    return QDir(*root).filePath(parts->fileName);
}

std::optional<qint64> PlainTrackFileSource::fileLength(const QString &path)
{
    const std::optional<QString> local = localPath(path);
    if (!local)
        return std::nullopt;
    const QFileInfo info(*local);
    // Folders and missing files give nothing, as the interface asks.
    if (!info.isFile())
        return std::nullopt;
    return info.size();
}

std::optional<quint8> PlainTrackFileSource::readByte(const QString &path, qint64 offset)
{
    const std::optional<QString> local = localPath(path);
    if (!local || offset < 0 || !QFileInfo(*local).isFile())
        return std::nullopt;
    QFile file(*local);
    // The file is opened anew for each byte; an offset at or past the end reads nothing, so no
    // byte is returned.
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offset))
        return std::nullopt;
    char byte = 0;
    if (file.read(&byte, 1) != 1)
        return std::nullopt;
    return static_cast<quint8>(byte);
}

} // namespace morrowtone
