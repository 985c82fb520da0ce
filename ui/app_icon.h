// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace morrowtone {

// The window and tray icon: data/morrowtone.svg drawn at build time at the
// sizes desktops ask for (icon_drawing.h), built into the program as PNGs,
// the same drawing that is installed as the application's icon. Each size
// is read when first asked for.
QIcon alarmClockIcon();

} // namespace morrowtone
