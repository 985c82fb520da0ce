// SPDX-License-Identifier: GPL-3.0-or-later
#include "volume_fader.h"

#include <algorithm>
#include <cmath>

namespace morrowtone {

namespace {
// Converts milliseconds to nanoseconds, with 0 or below taken as kStepIntervalMs: 15.625 gives
// 15,625,000 ns.
VolumeFade::Time toTime(double ms)
{
    return VolumeFade::Time(std::llround((ms > 0 ? ms : VolumeFader::kStepIntervalMs) * 1e6));
}
} // namespace

VolumeFader::VolumeFader(Mixer &mixer, const ScheduleModel &model, QObject *parent, double stepIntervalMs)
    : QObject(parent), mixer_(mixer), model_(model), fade_(mixer, toTime(stepIntervalMs))
{
    // Fires once and is re-armed by arm() for each write that falls due.
    timer_.setSingleShot(true);
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &VolumeFader::onTimer);
    // now() counts from here, so every fade time is relative to construction.
    clock_.start();
}

void VolumeFader::startFade()
{
    fade_.start(now(), model_.options.alarmVolume, model_.fadeAvailable);
    arm();
}

void VolumeFader::alarmVolumeChanged()
{
    fade_.alarmVolumeChanged(now(), model_.options.alarmVolume, model_.fadeAvailable);
    arm();
}

void VolumeFader::alarmSoundStarting()
{
    const bool fades = isOn(model_.options.fadeVolume) && model_.fadeAvailable;
    // Without a fade the mixer gets the target at once: an alarm volume of 75 gives 49,500.
    mixer_.alarmSoundStarting(fades ? std::nullopt
                                    : std::optional<std::uint32_t>(VolumeFade::target(model_.options.alarmVolume)));
}

void VolumeFader::alarmSoundEnded() { mixer_.alarmSoundEnded(); }

void VolumeFader::onTimer()
{
    fade_.update(now(), model_.options.alarmVolume, model_.fadeAvailable);
    arm();
}

// Sleeps until the next write is due, or stops when none is.
void VolumeFader::arm()
{
    const auto due = fade_.due();
    if (!due) {
        timer_.stop();
        return;
    }
    // Rounded up to whole milliseconds so the timer never fires before the write is due: 3.2 ms
    // waits 4. A due time already past gives 0.
    const double waitMs = double((*due - now()).count()) / 1e6;
    timer_.start(std::max(0, int(std::ceil(waitMs))));
}

} // namespace morrowtone
