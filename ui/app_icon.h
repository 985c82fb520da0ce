// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QImage>

namespace morrowtone {

// The window and tray icon: data/morrowtone.svg (built into the program),
// the same drawing that is installed as the application's icon.
QIcon alarmClockIcon();

// The icon drawn at size × size pixels (transparent around the drawing).
QImage alarmClockImage(int size);

} // namespace morrowtone
