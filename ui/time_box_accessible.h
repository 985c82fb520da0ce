// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morrowtone {

class TimeBox;

// Makes screen readers present `box` as a spin box with its name and the
// time it shows, the text of its edit line to read and edit, and the
// Increase and Decrease actions, which step the field at the caret as the
// arrow keys do; but no numeric value: a time has none, and Qt's own
// interface for a time box reports "0" between 0 and 0. Qt keeps the first
// interface made for a widget for good, and may make one while the box is
// still being built as a plain time edit, so this replaces any such one.
// TimeBox calls it first thing in its constructor.
void makeAccessible(TimeBox *box);

} // namespace morrowtone
