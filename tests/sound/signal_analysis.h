// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

// Small measures of recorded sound.
namespace audio {

using Samples = std::vector<float>;

inline Samples slice(const Samples &s, double fromSec, double toSec, int rate)
{
    const auto from = std::min(s.size(), static_cast<size_t>(fromSec * rate));
    const auto to = std::min(s.size(), static_cast<size_t>(toSec * rate));
    return Samples(s.begin() + static_cast<long>(from), s.begin() + static_cast<long>(std::max(from, to)));
}

inline float peak(const Samples &s)
{
    float p = 0;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

// Something sounds: a peak well above any noise.
inline bool sounding(const Samples &s) { return peak(s) >= 0.05f; }

inline double rms(const Samples &s)
{
    if (s.empty())
        return 0;
    double sum = 0;
    for (float v : s)
        sum += double(v) * v;
    return std::sqrt(sum / double(s.size()));
}

// Frequency estimate of a steady tone from its zero crossings. A crossing
// counts once the signal has gone from below -hysteresis to above it (or
// back): low-level noise around zero, such as a quiet stretch that a
// decoder or a resampler leaves not quite silent, adds no crossings.
inline double zeroCrossingFrequency(const Samples &s, int rate, float hysteresis = 0.01f)
{
    if (s.size() < 2)
        return 0;
    int crossings = 0;
    int side = 0; // -1 below, +1 above, 0 not yet known
    for (float v : s) {
        const int now = v >= hysteresis ? 1 : v <= -hysteresis ? -1 : 0;
        if (now == 0)
            continue;
        if (side != 0 && now != side)
            ++crossings;
        side = now;
    }
    return crossings / 2.0 * rate / double(s.size());
}

// Relative power of one frequency (Goertzel), normalised by the length.
inline double tonePower(const Samples &s, double frequency, int rate)
{
    const double w = 2 * M_PI * frequency / rate;
    const double c = 2 * std::cos(w);
    double s1 = 0, s2 = 0;
    for (float v : s) {
        const double s0 = v + c * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - c * s1 * s2;
    return power / (double(s.size()) * s.size());
}

// The longest run, in seconds, of consecutive windows whose peak stays
// below `level`.
inline double longestQuiet(const Samples &s, int rate, double windowSec, float level)
{
    const auto window = static_cast<size_t>(windowSec * rate);
    double longest = 0, current = 0;
    for (size_t at = 0; at + window <= s.size(); at += window) {
        const Samples w(s.begin() + long(at), s.begin() + long(at + window));
        if (peak(w) < level) {
            current += windowSec;
            longest = std::max(longest, current);
        } else {
            current = 0;
        }
    }
    return longest;
}

} // namespace audio
