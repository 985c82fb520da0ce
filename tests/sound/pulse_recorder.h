// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

// Records a source of the test sound server (by default the null sink's
// monitor) on its own thread, from construction on, as mono float samples
// (the first channel) at kRate.
class PulseRecorder {
public:
    static constexpr int kRate = 48000;

    explicit PulseRecorder(const char *server, const char *source = "testsink.monitor");
    ~PulseRecorder();
    PulseRecorder(const PulseRecorder &) = delete;
    PulseRecorder &operator=(const PulseRecorder &) = delete;

    bool isRecording() const { return recording_.load(); }
    // Frames recorded so far: a mark to measure from.
    qint64 frames() const;
    // Waits until frames [from, from + count) are recorded and returns them
    // (fewer when the recording broke off).
    std::vector<float> take(qint64 from, qint64 count);
    // Waits for `seconds` of sound from now and returns it.
    std::vector<float> record(double seconds);

private:
    void run(std::string server, std::string source);

    mutable std::mutex mutex_;
    std::condition_variable grown_;
    std::vector<float> samples_;
    std::atomic<bool> recording_{false};
    std::atomic<bool> quit_{false};
    bool ended_ = false;
    std::thread thread_;
};
