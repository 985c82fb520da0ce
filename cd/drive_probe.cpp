// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_probe.h"

#include "drive_letters.h"

namespace morrowtone {

int ProbeCdDrive(ClsCDA &cda)
{
    cda.CD_Drive(QString(QChar(kCdDriveOrder[0])));
    // Each later letter is offered only while no tracks are found, so the first drive with tracks
    // ends the search.
    for (int i = 1; i < kCdDriveCount; ++i) {
        if (cda.NumberOfTracks() == 0)
            cda.CD_Drive(QString(QChar(kCdDriveOrder[i])));
    }
    return cda.NumberOfTracks();
}

} // namespace morrowtone
