// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "track_file_source.h"

#include <QHash>

namespace morrowtone {

// Track files as ordinary files: each drive letter stands for a folder, and
// "x:\name" is the file "name" in the folder given for x (letters in either
// case). Letters without a folder have no files.
class PlainTrackFileSource final : public TrackFileSource {
public:
    PlainTrackFileSource() = default;
    void setDriveRoot(QChar letter, const QString &folder);

    std::optional<qint64> fileLength(const QString &path) override;
    std::optional<quint8> readByte(const QString &path, qint64 offset) override;

private:
    std::optional<QString> localPath(const QString &path) const;

    QHash<QChar, QString> roots_;
};

} // namespace morrowtone
