// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>

namespace morrowtone {

// The window and tray icon: a round alarm clock with two bells, drawn at
// the usual icon sizes.
QIcon alarmClockIcon();

} // namespace morrowtone
