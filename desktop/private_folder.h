// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace morrowtone {

// Creates folder and any missing parents, each with mode 0700, as the XDG
// base directory rules ask of folders a program makes for the user; folders
// that already exist are left as they are. Returns an empty string on
// success, else what went wrong.
QString createPrivateFolder(const QString &folder);

} // namespace morrowtone
