// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cd/track_file_source.h"

#include <QStringList>

namespace morrowtone::test {

// Records every path asked about, over another source.
class RecordingSource final : public TrackFileSource {
public:
    // Only a reference is kept, so the inner source must outlive this one.
    explicit RecordingSource(TrackFileSource &inner) : inner_(inner) {}
    std::optional<qint64> fileLength(const QString &path) override
    {
        // The path is appended before the inner source is asked, so every call is listed in order,
        // repeats included.
        paths.append(path);
        return inner_.fileLength(path);
    }
    std::optional<quint8> readByte(const QString &path, qint64 offset) override
    {
        // Each byte read adds another entry, so reads of one file give as many repeats as bytes
        // read.
        paths.append(path);
        return inner_.readByte(path, offset);
    }
    QStringList paths;

private:
    TrackFileSource &inner_;
};

} // namespace morrowtone::test
