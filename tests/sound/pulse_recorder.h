// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <atomic>
#include <condition_variable>
#include <functional>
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

    // How long a server takes to start, replace or stop a stream varies with
    // the load on the machine, and is not what the tests check. These two
    // measure from the moment the change is heard instead.
    using Holds = std::function<bool(const std::vector<float> &)>;
    // `seconds` of sound from `skip` s after the start of the first stretch
    // of `window` s, from now on, for which `holds` is true (a new sound is
    // heard, say); empty when none comes within `patience` s.
    std::vector<float> recordAfter(const Holds &holds, double skip, double seconds, double window = 0.1,
                                   double patience = 10);
    // Whether a stretch of `window` s for which `holds` is true (no sound,
    // say) comes within `patience` s from now.
    bool comesWithin(const Holds &holds, double window, double patience = 10);

private:
    void run(std::string server, std::string source);
    // The first frame of such a stretch, or -1.
    qint64 findStretch(const Holds &holds, double window, double patience);

    mutable std::mutex mutex_;
    std::condition_variable grown_;
    std::vector<float> samples_;
    std::atomic<bool> recording_{false};
    std::atomic<bool> quit_{false};
    bool ended_ = false;
    std::thread thread_;
};
