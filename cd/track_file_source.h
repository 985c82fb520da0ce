// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

namespace morrowtone {

// Where ClsCDA finds the track files of a drive ("d:\track01.cda" and so on).
// Both queries answer for ordinary files only; every failure (no such file,
// no such drive, no disc, a malformed path) is an empty answer.
class TrackFileSource {
public:
    virtual ~TrackFileSource() = default;
    virtual std::optional<qint64> fileLength(const QString &path) = 0;
    virtual std::optional<quint8> readByte(const QString &path, qint64 offset) = 0;
};

} // namespace morrowtone
