// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/week_schedule.h"
#include "volume_fade.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace morrowtone {

// volumeFader: runs the fade (VolumeFade) on a steady clock, waking only when a
// write is due (about 11 times a second while the volume climbs), and not at
// all once the target is reached. A raised alarm volume starts it again.
class VolumeFader : public QObject {
    Q_OBJECT
public:
    static constexpr double kStepIntervalMs = 15.625;

    // stepIntervalMs: the ramp's step; only tests pass anything but the
    // default.
    VolumeFader(Mixer &mixer, const ScheduleModel &model, QObject *parent = nullptr,
                double stepIntervalMs = kStepIntervalMs);

    // Called by a firing alarm with "Fade Volume" on: start again from 0.
    void startFade();
    // Called when the alarm volume changes: resume when it now lies above
    // the level reached.
    void alarmVolumeChanged();

    // Called when an alarm starts a sound (wave or CD): the outputs it plays
    // on are made audible for it (Mixer::alarmSoundStarting), and one near
    // silence is raised to the alarm volume unless a fade will raise it.
    void alarmSoundStarting();
    // Called when the alarm's sound ends (dismissed, or another alarm's
    // replacing it): a mute lifted for it comes back.
    void alarmSoundEnded();

    bool isTicking() const { return timer_.isActive(); }
    std::int32_t fadeLevel() const { return fade_.fadeLevel(); }

private:
    VolumeFade::Time now() const { return VolumeFade::Time(clock_.nsecsElapsed()); }
    void onTimer();
    void arm();

    Mixer &mixer_;
    const ScheduleModel &model_;
    VolumeFade fade_;
    QTimer timer_;
    QElapsedTimer clock_;
};

} // namespace morrowtone
