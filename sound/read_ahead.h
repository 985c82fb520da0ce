// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm_beep_source.h"
#include "pcm_source.h"

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace morrowtone {

// Sound read ahead of playback by a thread of its own, so that a slow or
// stalled file (a network share that stops answering) holds up only that
// thread, never the sound thread that plays it.
//
// The reader thread runs fill(), which reads the source into a ring of
// kSeconds and then tops it up whenever half of it has been played. The
// sound thread takes from it with take(), under a lock that is only ever
// held to copy samples.
class ReadAheadBuffer {
public:
    static constexpr double kSeconds = 1.0;

    explicit ReadAheadBuffer(PcmFormat format);
    ReadAheadBuffer(const ReadAheadBuffer &) = delete;
    ReadAheadBuffer &operator=(const ReadAheadBuffer &) = delete;

    PcmFormat format() const { return format_; }

    // Reader thread: reads `source` (whose read() may block) until it ends
    // or the buffer is cancelled. Calls whenFull once, without the lock,
    // when the buffer is first full or the source ended before that.
    void fill(PcmSource &source, const std::function<void()> &whenFull);

    // Any thread: takes up to `frames` frames; returns how many. `ended`
    // tells whether the source has ended and everything read was taken.
    // While fewer than `atLeast` frames are stored and the source goes on,
    // it takes nothing.
    qint64 take(qint16 *out, qint64 frames, bool &ended, qint64 atLeast = 0);

    // Any thread: the reader stops at its next step (a read that is
    // blocked ends first) and nothing more is read.
    void cancel();

private:
    qint64 freeFrames() const { return capacity_ - stored_; }

    const PcmFormat format_;
    const qint64 capacity_; // frames
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<qint16> ring_;
    qint64 readAt_ = 0; // frame index of the oldest stored frame
    qint64 stored_ = 0;
    bool ended_ = false;
    bool cancelled_ = false;
    bool readerWaiting_ = false;
};

// What the stream plays while a wave is read ahead: the buffered frames;
// while the reader is behind (a stall), silence, and for a looping alarm the
// built-in alarm sound once kUnderrunSeconds of silence have gone out, until
// the reader has kResumeSeconds stored again (so that a reader catching up
// bit by bit, on a slow share or a busy machine, does not cut the wave into
// pieces). A loop whose file can no longer be read goes on with the
// built-in sound once the buffer is empty; a sound played once ends there.
// Read on the sound thread only; cancels the reader when destroyed.
class ReadAheadSource final : public PcmSource {
public:
    static constexpr double kUnderrunSeconds = 1.0;
    static constexpr double kResumeSeconds = 0.5;

    ReadAheadSource(std::shared_ptr<ReadAheadBuffer> buffer, bool loop);
    ~ReadAheadSource() override;
    ReadAheadSource(const ReadAheadSource &) = delete;
    ReadAheadSource &operator=(const ReadAheadSource &) = delete;

    PcmFormat format() const override { return buffer_->format(); }
    qint64 read(qint16 *out, qint64 frames) override;

private:
    std::shared_ptr<ReadAheadBuffer> buffer_;
    const bool loop_;
    qint64 silentFrames_ = 0; // of the current underrun
    bool behind_ = false;     // the reader fell behind and has not caught up
    AlarmBeepSource beep_;
};

} // namespace morrowtone
