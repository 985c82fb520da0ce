// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSlider>

namespace morrowtone {

// The vertical alarm-volume slider: 0 at the top, 100 at the bottom, so the
// value grows as the thumb moves down.
class VolumeSlider : public QSlider {
    Q_OBJECT
public:
    explicit VolumeSlider(QWidget *parent = nullptr);

    // Sets the value when it lies within 0..100; refuses anything else and
    // keeps the value it had (no clamping). Returns whether it was taken.
    bool setVolume(long long value);
};

} // namespace morrowtone
