// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume_slider.h"

#include "engine/week_schedule.h"

namespace morrowtone {

VolumeSlider::VolumeSlider(QWidget *parent) : QSlider(Qt::Vertical, parent)
{
    setRange(kVolumeMinimum, kVolumeMaximum);
    setPageStep(25);
    setSingleStep(10);
    setTickPosition(QSlider::NoTicks);
    // A vertical QSlider puts its minimum at the bottom; turn it over.
    setInvertedAppearance(true);
    setInvertedControls(true);
    setValue(75);
}

bool VolumeSlider::setVolume(long long value)
{
    if (!isValidVolume(value))
        return false;
    setValue(static_cast<int>(value));
    return true;
}

} // namespace morrowtone
