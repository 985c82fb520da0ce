// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace morrowtone {

// Makes screen readers present each TimeBox as a spin box with its name and
// the time it shows, and the text of its edit line to read and edit, but no
// numeric value: Qt's own interface for a time box has no number to give and
// reports "0" between 0 and 0. Installs itself once; TimeBox calls it.
void installTimeBoxAccessibility();

} // namespace morrowtone
