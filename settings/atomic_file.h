// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace morrowtone {

// Replaces the file at path with data: the bytes go to a temporary file
// beside it, reach the disk, and only then take the old file's place, so a
// crash or a full disk leaves either the old file or the new one, whole.
// A symbolic link at path is kept and its target replaced. Returns false, with
// the old file untouched, on any failure.
bool replaceFileAtomically(const QString &path, const QByteArray &data);

// Creates the file at path with data, the same way, but never replaces
// anything already there: returns false when path exists (as a file, folder,
// link or anything else) or on any failure.
bool createFileAtomically(const QString &path, const QByteArray &data);

} // namespace morrowtone
