// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/pcm_source.h"

#include <cmath>

// A sine tone at half of full scale, endless or `frames` long.
class ToneSource final : public morrowtone::PcmSource {
public:
    // A negative frames (the default -1) makes the tone endless; otherwise remaining_ counts down
    // the frames still to be given.
    ToneSource(double frequency, morrowtone::PcmFormat format, qint64 frames = -1)
        : frequency_(frequency), format_(format), remaining_(frames)
    {}
    morrowtone::PcmFormat format() const override { return format_; }
    qint64 read(qint16 *out, qint64 frames) override
    {
        // A finite tone clips each request to what is left, so once it is used up, read returns 0.
        if (remaining_ >= 0)
            frames = std::min(frames, remaining_);
        for (qint64 f = 0; f < frames; ++f, ++position_) {
            // The phase comes from position_, so the wave carries on unbroken across reads. For
            // example, 2000 Hz at 8000 Hz gives frame 1 as 16384 * sin(pi/2) = 16384.
            const auto v
                = static_cast<qint16>(16384 * std::sin(2 * M_PI * frequency_ * double(position_) / format_.sampleRate));
            // Each frame writes the same sample to every channel, interleaved.
            for (int c = 0; c < format_.channels; ++c)
                *out++ = v;
        }
        if (remaining_ >= 0)
            remaining_ -= frames;
        return frames;
    }

private:
    double frequency_;
    morrowtone::PcmFormat format_;
    qint64 remaining_;
    qint64 position_ = 0;
};
