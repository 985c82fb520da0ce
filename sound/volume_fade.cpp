// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume_fade.h"

namespace morrowtone {

void VolumeFade::step(std::int32_t alarmVolume, bool fadeAvailable)
{
    if (!climbing(alarmVolume, fadeAvailable))
        return;
    fadeLevel_ += kStep;
    mixer_.SetVolumeValue(static_cast<std::uint32_t>(fadeLevel_));
}

} // namespace morrowtone
