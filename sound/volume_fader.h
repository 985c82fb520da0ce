// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/week_schedule.h"
#include "volume_fade.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace morrowtone {

// Timer2: drives the fade steps at a steady 64 a second (one every
// 15.625 ms, on a fixed grid so late deliveries do not add up), and stops
// once the target is reached. A raised alarm volume starts it again.
class VolumeFader : public QObject {
    Q_OBJECT
public:
    static constexpr double kStepIntervalMs = 15.625;

    // stepIntervalMs: the pacing; only tests pass anything but the default.
    VolumeFader(Mixer &mixer, const ScheduleModel &model, QObject *parent = nullptr,
                double stepIntervalMs = kStepIntervalMs);

    // Called by a firing alarm with "Fade Volume" on: start again from 0.
    void startFade();
    // Called when the alarm volume changes: resume when it now lies above
    // the level reached.
    void alarmVolumeChanged();

    bool isTicking() const { return timer_.isActive(); }
    std::int32_t fadeLevel() const { return fade_.fadeLevel(); }

private:
    void startTicking();
    void scheduleNextStep();
    void onStep();
    bool climbing() const;

    const ScheduleModel &model_;
    const double stepIntervalMs_;
    VolumeFade fade_;
    QTimer timer_;
    QElapsedTimer grid_;
    qint64 stepsScheduled_ = 0;
    bool started_ = false;
};

} // namespace morrowtone
