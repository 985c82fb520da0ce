// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/atomic_file.h"
#include "settings/file_ops.h"

#include <QByteArray>
#include <QString>

namespace morrowtone {

// Rewrites the ordinary file at target with data in place, for a folder that
// takes no new files. The new bytes go over the old ones first, then the file
// is cut to the new length, then synced: a rewrite cut short at any point
// leaves a file at least as long as the shorter of the two contents, each
// byte the old one or the new one, never an empty file. When a step fails,
// the old bytes are written back and the old length restored (a file too
// large to keep in memory, or one that cannot be read, is left as the failed
// write made it).
FileOutcome rewriteInPlace(const QString &target, const QByteArray &data, const FileOps &ops = systemFileOps());

} // namespace morrowtone
