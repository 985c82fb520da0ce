// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QString>

#include <optional>

namespace morrowtone {

// The drive letters tried for an audio disc, in the order they are tried.
inline constexpr char16_t kCdDriveOrder[] = u"CDEFGHIJKLMXYZWV";
inline constexpr int kCdDriveCount = 16;

// Position of a letter (either case) in kCdDriveOrder, or -1.
int cdDriveIndex(QChar letter);

// A track file path split into its parts: "e:\track07.cda" is drive 'e',
// file name "track07.cda". Only "<letter>:\<name>" with a name free of
// separators and dots-only names splits; anything else is no path at all.
struct DrivePath {
    QChar letter;
    QString fileName;
};
std::optional<DrivePath> splitDrivePath(const QString &path);

// The track number of a file name of the form "trackNN.cda", written the
// way ClsCDA writes it (two digits at least, no extra leading zero), or
// nothing.
std::optional<int> trackFileNumber(const QString &fileName);

} // namespace morrowtone
