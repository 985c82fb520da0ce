// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace morrowtone {

// The window and tray icon: data/morrowtone.svg drawn at build time at the
// sizes desktops ask for (icon_drawing.h) and built into the program as
// bare pixels; the same drawing is installed as the application's icon.
QIcon alarmClockIcon();

} // namespace morrowtone
