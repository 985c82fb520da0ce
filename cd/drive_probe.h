// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cls_cda.h"

namespace morrowtone {

// Offers the drive letters C, D, E, F, G, H, I, J, K, L, M, X, Y, Z, W, V
// in this order until one holding a first track file is accepted, and
// returns the number of tracks found there (0: no audio disc anywhere).
// At start-up the program gives it a ClsCDA over a CdromTrackFileSource of
// cdDevices(), which reads each device once however often this counts.
int ProbeCdDrive(ClsCDA &cda);

} // namespace morrowtone
