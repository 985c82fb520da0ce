// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_beep_source.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace morrowtone {

namespace {
constexpr double kAmplitude = 0.4 * 32767;
constexpr double kEdgeSeconds = 0.01; // soft edges: no clicks

double tone(double t, double frequency)
{
    // Raised-cosine edges over kEdgeSeconds at both ends of the tone.
    const double in = std::min(t, AlarmBeepSource::kToneSeconds - t);
    const double edge = in >= kEdgeSeconds ? 1.0 : 0.5 - 0.5 * std::cos(std::numbers::pi * in / kEdgeSeconds);
    return edge * std::sin(2 * std::numbers::pi * frequency * t);
}
} // namespace

AlarmBeepSource::AlarmBeepSource(PcmFormat format) : format_(format)
{
    // A rate or channel count of zero or less is replaced by the defaults. A rate of zero would
    // make the period in sampleAt() zero, and taking a frame modulo zero is undefined.
    if (format_.sampleRate <= 0)
        format_.sampleRate = kSampleRate;
    if (format_.channels <= 0)
        format_.channels = 1;
}

qint16 AlarmBeepSource::sampleAt(qint64 frame, int sampleRate)
{
    // The pattern repeats every kPeriodSeconds. At 44100 Hz the period is 44100 frames. The high
    // tone fills frames 0 to 6614 (0.15 s), then 0.05 s of silence. The low tone starts at frame
    // 8820 (0.2 s) and ends before frame 15435. Silence fills the rest of the second.
    const qint64 period = static_cast<qint64>(kPeriodSeconds * sampleRate);
    const double t = static_cast<double>(frame % period) / sampleRate;
    const double secondStart = kToneSeconds + kGapSeconds;
    double v = 0;
    if (t < kToneSeconds)
        v = tone(t, kHighHz);
    else if (t >= secondStart && t < secondStart + kToneSeconds)
        v = tone(t - secondStart, kLowHz);
    return static_cast<qint16>(std::lround(kAmplitude * v));
}

qint64 AlarmBeepSource::read(qint16 *out, qint64 frames)
{
    for (qint64 i = 0; i < frames; ++i) {
        // position_ counts frames, not samples, so every channel of a frame gets the same value.
        // read() always returns `frames`, so this sound never ends.
        const qint16 v = sampleAt(position_++, format_.sampleRate);
        for (int c = 0; c < format_.channels; ++c)
            *out++ = v;
    }
    return frames;
}

} // namespace morrowtone
