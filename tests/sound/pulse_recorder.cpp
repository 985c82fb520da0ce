// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_recorder.h"

#include <pulse/simple.h>

#include <string>

PulseRecorder::PulseRecorder(const char *server, const char *source)
{
    // The strings are copied into the thread, since the caller's pointers may not outlive it.
    thread_ = std::thread(&PulseRecorder::run, this, std::string(server), std::string(source));
    // Wait until data flows, so that frames() marks real time.
    std::unique_lock guard(mutex_);
    // Also wakes when the stream could not be made, so the constructor never blocks forever.
    grown_.wait(guard, [this] { return recording_.load() || ended_; });
}

PulseRecorder::~PulseRecorder()
{
    // The thread notices quit_ only after its current read returns, about 10 ms later.
    quit_ = true;
    thread_.join();
}

void PulseRecorder::run(std::string server, std::string source)
{
    pa_sample_spec spec{PA_SAMPLE_S16LE, kRate, 2};
    pa_buffer_attr attr{};
    // -1 lets the server choose the largest buffer.
    attr.maxlength = static_cast<uint32_t>(-1);
    // 48000 / 100 × 4 = 1920 bytes: 480 stereo frames of 2 bytes per sample, 10 ms.
    attr.fragsize = kRate / 100 * 4; // 10 ms
    int error = 0;
    pa_simple *simple = pa_simple_new(server.c_str(), "morrowtone-test-recorder", PA_STREAM_RECORD, source.c_str(),
                                      "recorder", &spec, nullptr, &attr, &error);
    if (!simple) {
        std::lock_guard guard(mutex_);
        // ended_ without recording_ lets the constructor and take() return at once.
        ended_ = true;
        grown_.notify_all();
        return;
    }
    // 960 samples, that is 480 interleaved stereo frames per read.
    std::vector<qint16> chunk(kRate / 100 * 2);
    while (!quit_) {
        if (pa_simple_read(simple, chunk.data(), chunk.size() * sizeof(qint16), &error) < 0)
            break;
        std::lock_guard guard(mutex_);
        // Only the even (left) samples are kept, scaled by 1/32768 into [-1, 1).
        for (size_t i = 0; i < chunk.size(); i += 2)
            samples_.push_back(static_cast<float>(chunk[i]) / 32768.0f);
        // Recording counts from the first data on: the server may take a
        // while to start a new record stream.
        recording_ = true;
        grown_.notify_all();
    }
    pa_simple_free(simple);
    std::lock_guard guard(mutex_);
    recording_ = false;
    // Waiters in take() then return what there is instead of waiting for frames that will not
    // come.
    ended_ = true;
    grown_.notify_all();
}

qint64 PulseRecorder::frames() const
{
    std::lock_guard guard(mutex_);
    return static_cast<qint64>(samples_.size());
}

std::vector<float> PulseRecorder::take(qint64 from, qint64 count)
{
    std::unique_lock guard(mutex_);
    // Returns when the frames are there or the recording has ended; a `from` past the end then
    // gives an empty result.
    grown_.wait(guard, [&] { return ended_ || static_cast<qint64>(samples_.size()) >= from + count; });
    const qint64 end = std::min<qint64>(from + count, static_cast<qint64>(samples_.size()));
    if (from >= end)
        return {};
    return std::vector<float>(samples_.begin() + from, samples_.begin() + end);
}

std::vector<float> PulseRecorder::record(double seconds)
{
    // Measures from the current frame count, so the call blocks for about `seconds`.
    return take(frames(), static_cast<qint64>(seconds * kRate));
}

qint64 PulseRecorder::findStretch(const Holds &holds, double window, double patience)
{
    // Steps 2400 frames (50 ms) from the present frame. With patience 10, `at - start` runs from 0
    // to 480000, which is 201 starts, each waiting in take() until its window is recorded.
    const auto length = static_cast<qint64>(window * kRate);
    const qint64 step = kRate / 20; // 50 ms
    const qint64 start = frames();
    for (qint64 at = start; at - start <= static_cast<qint64>(patience * kRate); at += step) {
        const std::vector<float> stretch = take(at, length);
        if (static_cast<qint64>(stretch.size()) < length)
            return -1; // the recording broke off
        if (holds(stretch))
            return at;
    }
    return -1;
}

std::vector<float> PulseRecorder::recordAfter(const Holds &holds, double skip, double seconds, double window,
                                              double patience)
{
    const qint64 at = findStretch(holds, window, patience);
    if (at < 0)
        return {};
    // `skip` counts from the first frame of the found stretch, not from the moment it was found.
    return take(at + static_cast<qint64>(skip * kRate), static_cast<qint64>(seconds * kRate));
}

bool PulseRecorder::comesWithin(const Holds &holds, double window, double patience)
{
    return findStretch(holds, window, patience) >= 0;
}
