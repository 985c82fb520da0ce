// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sndfile.h>

#include <cmath>
#include <vector>

// Writes a sine tone at half of full scale with libsndfile; false on failure.
// `format` is a full libsndfile format (container | encoding).
inline bool writeToneFile(const QString &path, int format, int rate, int channels, double frequency, double seconds)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(path.toLocal8Bit().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    const auto frames = static_cast<sf_count_t>(seconds * rate);
    std::vector<double> data(static_cast<size_t>(frames * channels));
    for (sf_count_t f = 0; f < frames; ++f) {
        const double v = 0.5 * std::sin(2 * M_PI * frequency * double(f) / rate);
        for (int c = 0; c < channels; ++c)
            data[static_cast<size_t>(f * channels + c)] = v;
    }
    const bool ok = sf_writef_double(file, data.data(), frames) == frames;
    return sf_close(file) == 0 && ok;
}
