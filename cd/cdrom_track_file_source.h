// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "disc_toc.h"
#include "track_file_source.h"

#include <QHash>
#include <QStringList>

#include <functional>

namespace morrowtone {

// The track files an audio disc would show, made from the discs in the CD
// devices of this machine. The drive letters in the order C, D, E, F, G, H,
// I, J, K, L, M, X, Y, Z, W, V stand for the devices given, in their order;
// "x:\trackNN.cda" on a letter whose device holds an audio disc with an
// audio track NN reads as that track's 44-byte record. Each device is asked
// for its table of contents once; the answer, "no disc" included, is kept
// until refresh().
class CdromTrackFileSource final : public TrackFileSource {
public:
    using TocReader = std::function<std::optional<DiscToc>(const QString &devicePath)>;

    // Devices such as cdDevices() lists them, or disc images.
    explicit CdromTrackFileSource(QStringList devicePaths);
    // The same with another way of reading a table of contents.
    CdromTrackFileSource(QStringList devicePaths, TocReader reader);

    std::optional<qint64> fileLength(const QString &path) override;
    std::optional<quint8> readByte(const QString &path, qint64 offset) override;

    // Forgets what the devices held; the next read asks them again.
    void refresh();

private:
    std::optional<QByteArray> record(const QString &path);
    const std::optional<DiscToc> &toc(const QString &devicePath);

    QStringList devicePaths_;
    TocReader reader_;
    QHash<QString, std::optional<DiscToc>> tocs_;
};

} // namespace morrowtone
