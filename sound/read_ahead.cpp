// SPDX-License-Identifier: GPL-3.0-or-later
#include "read_ahead.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace morrowtone {

namespace {
// The most frames read from the source at once, and the least the ring holds, so one full chunk
// always fits.
constexpr qint64 kChunkFrames = 4096;
} // namespace

// Capacity is kSeconds of frames at the sample rate, never under kChunkFrames; a rate or channel
// count below 1 counts as 1. At 44100 Hz stereo that is 44100 frames and 88200 samples; at 2000 Hz
// it is raised to 4096 frames.
ReadAheadBuffer::ReadAheadBuffer(PcmFormat format)
    : format_(format),
      capacity_(std::max<qint64>(kChunkFrames, std::llround(kSeconds * std::max(1, format.sampleRate)))),
      ring_(static_cast<size_t>(capacity_ * std::max(1, format.channels)))
{}

void ReadAheadBuffer::fill(PcmSource &source, const std::function<void()> &whenFull)
{
    const int channels = std::max(1, format_.channels);
    std::vector<qint16> chunk(static_cast<size_t>(kChunkFrames * channels));
    bool toldFull = false;
    // Runs whenFull at most once, whether the buffer filled first or the source ended first.
    auto tellFull = [&] {
        if (!toldFull && whenFull)
            whenFull();
        toldFull = true;
    };
    for (;;) {
        qint64 room = 0;
        {
            std::unique_lock lock(mutex_);
            if (!cancelled_ && freeFrames() == 0) {
                // whenFull runs with the lock released, so it may itself use the buffer.
                lock.unlock();
                tellFull();
                lock.lock();
                // Top up only when half has been played: fewer, larger reads.
                readerWaiting_ = true;
                // With a capacity of 44100 frames the reader sleeps until 22050 are free; cancel()
                // also wakes it.
                changed_.wait(lock, [&] { return cancelled_ || freeFrames() >= capacity_ / 2; });
                readerWaiting_ = false;
            }
            if (cancelled_)
                return;
            room = freeFrames();
        }
        const qint64 wanted = std::min(room, kChunkFrames);
        // The read runs outside the lock, so a blocked read never holds up take(). A negative
        // return counts as 0, which ends the fill, and one above wanted is cut to wanted.
        const qint64 got = std::clamp<qint64>(source.read(chunk.data(), wanted), 0, wanted);
        {
            std::lock_guard lock(mutex_);
            // A cancel that came during the read throws the chunk away.
            if (cancelled_)
                return;
            if (got == 0) {
                ended_ = true;
            } else {
                // Copy into the ring, in at most two pieces.
                qint64 writeAt = (readAt_ + stored_) % capacity_;
                qint64 copied = 0;
                while (copied < got) {
                    const qint64 piece = std::min(got - copied, capacity_ - writeAt);
                    std::memcpy(ring_.data() + writeAt * channels, chunk.data() + copied * channels,
                                static_cast<size_t>(piece * channels) * sizeof(qint16));
                    copied += piece;
                    writeAt = (writeAt + piece) % capacity_;
                }
                stored_ += got;
            }
        }
        if (got == 0) {
            tellFull();
            return;
        }
    }
}

qint64 ReadAheadBuffer::take(qint16 *out, qint64 frames, bool &ended, qint64 atLeast)
{
    const int channels = std::max(1, format_.channels);
    bool wake = false;
    qint64 taken = 0;
    {
        std::lock_guard lock(mutex_);
        // atLeast is capped at the capacity so that it can always be met; once the source has
        // ended, a remainder shorter than atLeast is still taken.
        const bool enough = ended_ || stored_ >= std::min(atLeast, capacity_);
        while (enough && taken < frames && stored_ > 0) {
            const qint64 piece = std::min({frames - taken, stored_, capacity_ - readAt_});
            std::memcpy(out + taken * channels, ring_.data() + readAt_ * channels,
                        static_cast<size_t>(piece * channels) * sizeof(qint16));
            taken += piece;
            stored_ -= piece;
            readAt_ = (readAt_ + piece) % capacity_;
        }
        ended = ended_ && stored_ == 0;
        // Wake the reader only when it waits and there is room enough for it.
        wake = readerWaiting_ && freeFrames() >= capacity_ / 2;
    }
    // The reader is notified after the lock is released.
    if (wake)
        changed_.notify_all();
    return taken;
}

void ReadAheadBuffer::cancel()
{
    {
        std::lock_guard lock(mutex_);
        cancelled_ = true;
    }
    changed_.notify_all();
}

ReadAheadSource::ReadAheadSource(std::shared_ptr<ReadAheadBuffer> buffer, bool loop)
    : buffer_(std::move(buffer)), loop_(loop), beep_(buffer_->format())
{}

// The reader's fill() returns at its next check.
ReadAheadSource::~ReadAheadSource() { buffer_->cancel(); }

qint64 ReadAheadSource::read(qint16 *out, qint64 frames)
{
    bool ended = false;
    // After an underrun, take() returns nothing until kResumeSeconds are stored: 22050 frames at
    // 44100 Hz.
    const qint64 resume = behind_ ? std::llround(kResumeSeconds * format().sampleRate) : 0;
    const qint64 taken = buffer_->take(out, frames, ended, resume);
    if (taken > 0) {
        silentFrames_ = 0;
        behind_ = false;
        return taken;
    }
    if (frames <= 0)
        return 0;
    if (ended)
        return loop_ ? beep_.read(out, frames) : 0;
    // The reader is behind.
    behind_ = true;
    // At 44100 Hz patience is 44100 frames; with 43500 silent frames already sent and 1024 asked,
    // 600 zeros go out and the next read plays the beep.
    const auto patience = static_cast<qint64>(kUnderrunSeconds * format().sampleRate);
    if (loop_ && silentFrames_ >= patience)
        return beep_.read(out, frames);
    // A sound played once gets silence without limit while the reader is behind.
    const qint64 silent = loop_ ? std::min(frames, patience - silentFrames_) : frames;
    std::fill(out, out + silent * std::max(1, format().channels), qint16(0));
    silentFrames_ += silent;
    return silent;
}

} // namespace morrowtone
