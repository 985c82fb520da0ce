// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "pcm_source.h"

namespace morrowtone {

// The built-in alarm sound, made in code: a soft two-tone chime (a high
// tone, then a lower one) repeating once a second, endlessly. Played in place
// of a wave file that cannot be played, so that an alarm is never silent.
class AlarmBeepSource final : public PcmSource {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr double kHighHz = 880.0;
    static constexpr double kLowHz = 660.0;
    static constexpr double kToneSeconds = 0.15;
    static constexpr double kGapSeconds = 0.05;
    static constexpr double kPeriodSeconds = 1.0;

    // Made at any rate and channel count, so it can take over a stream that
    // was opened for a file.
    explicit AlarmBeepSource(PcmFormat format = PcmFormat{kSampleRate, 1});

    PcmFormat format() const override { return format_; }
    qint64 read(qint16 *out, qint64 frames) override;

    // The sample at this frame of the pattern at this rate.
    static qint16 sampleAt(qint64 frame, int sampleRate);

private:
    PcmFormat format_;
    qint64 position_ = 0;
};

} // namespace morrowtone
