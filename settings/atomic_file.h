// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

namespace morrowtone {

// How a file operation ended: done, or the system's words for why not
// ("Permission denied", "No space left on device").
struct FileOutcome {
    bool ok = false;
    QString reason;

    static FileOutcome done() { return {true, {}}; }
    // The system's words for errno value `error`.
    static FileOutcome failed(int error);
    // Something other than an ordinary file is in the way.
    static FileOutcome notOrdinaryFile() { return {false, QStringLiteral("Not a regular file")}; }
};

// Replaces the file at path with data. Normally the bytes go to a temporary
// file beside it, reach the disk, and only then take the old file's place, so
// a crash or a full disk leaves either the old file or the new one, whole.
// When the folder does not let a temporary file be made there but the file
// itself is writable, the file is rewritten in place instead (its old bytes
// are put back if that write fails).
//
// Only an ordinary file, or nothing, is replaced: a symbolic link is followed
// (the link stays, its final target is replaced or, when missing, created),
// and a folder, fifo, device or socket at the end refuses the write.
FileOutcome replaceFile(const QString &path, const QByteArray &data);

// Creates the file at path with data, the same atomic way, but never
// replaces anything: fails when something already exists there. A link
// whose target is missing has the file created at that target.
FileOutcome createFile(const QString &path, const QByteArray &data);

// Deletes the temporary files that replaceFile or createFile left beside
// path (and beside the final target of a link at path) when the program
// was killed while writing them. A temporary file that a running write still
// holds is kept.
void removeStaleTemporaries(const QString &path);

} // namespace morrowtone
