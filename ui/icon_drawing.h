// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>

namespace morrowtone {

// The icon drawn from data/morrowtone.svg at size × size pixels
// (transparent around the drawing). The build draws the program's own and
// the installed PNG icons with it, so the program needs no SVG renderer.
QImage alarmClockImage(int size);

} // namespace morrowtone
