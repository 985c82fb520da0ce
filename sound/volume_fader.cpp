// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume_fader.h"

#include <algorithm>
#include <cmath>

namespace morrowtone {

VolumeFader::VolumeFader(Mixer &mixer, const ScheduleModel &model, QObject *parent, double stepIntervalMs)
    : QObject(parent), model_(model), stepIntervalMs_(stepIntervalMs > 0 ? stepIntervalMs : kStepIntervalMs),
      fade_(mixer)
{
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &VolumeFader::onStep);
}

bool VolumeFader::climbing() const
{
    return fade_.climbing(model_.options.alarmVolume, model_.fadeAvailable);
}

void VolumeFader::startFade()
{
    started_ = true;
    fade_.start();
    startTicking();
}

void VolumeFader::alarmVolumeChanged()
{
    if (started_ && !timer_.isActive() && climbing())
        startTicking();
}

void VolumeFader::startTicking()
{
    timer_.stop();
    grid_.start();
    stepsScheduled_ = 0;
    if (climbing())
        scheduleNextStep();
}

void VolumeFader::scheduleNextStep()
{
    ++stepsScheduled_;
    const double dueMs = static_cast<double>(stepsScheduled_) * stepIntervalMs_;
    const double nowMs = static_cast<double>(grid_.nsecsElapsed()) / 1e6;
    if (dueMs < nowMs) {
        // Deliveries fell behind: skip the missed grid points rather than
        // bursting through them, as a coalescing window timer would.
        stepsScheduled_ = static_cast<qint64>(std::floor(nowMs / stepIntervalMs_)) + 1;
    }
    const double next = static_cast<double>(stepsScheduled_) * stepIntervalMs_;
    timer_.start(std::max(0, static_cast<int>(std::ceil(next - nowMs))));
}

void VolumeFader::onStep()
{
    fade_.step(model_.options.alarmVolume, model_.fadeAvailable);
    if (climbing())
        scheduleNextStep();
}

} // namespace morrowtone
