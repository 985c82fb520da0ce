// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>

namespace morrowtone {

// The window's faces. Each asks for its classic family first and falls back
// to the nearest installed face of similar width and weight, so captions
// laid out for the classic metrics still fit.
QFont windowFont(double pointSize = 8.25, bool bold = false);
// A heavy display face for the clock lines.
QFont heavyFont(double pointSize);

} // namespace morrowtone
