// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/pcm_source.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

// A gate that threads wait at while it is closed: stands in for a file on a
// share that stops answering.
class Gate {
public:
    void close()
    {
        std::lock_guard lock(mutex_);
        open_ = false;
    }
    void open()
    {
        {
            std::lock_guard lock(mutex_);
            open_ = true;
        }
        changed_.notify_all();
    }
    void waitUntilOpen()
    {
        std::unique_lock lock(mutex_);
        ++waiting_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return open_; });
        --waiting_;
    }
    // Waits (up to 30 s) until a thread waits at the closed gate.
    bool waitUntilSomeoneWaits()
    {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, std::chrono::seconds(30), [this] { return waiting_ > 0; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = true;
    int waiting_ = 0;
};

// A source whose reads wait while the gate is closed.
class GatedSource final : public morrowtone::PcmSource {
public:
    GatedSource(std::shared_ptr<Gate> gate, std::unique_ptr<morrowtone::PcmSource> source)
        : gate_(std::move(gate)), source_(std::move(source))
    {}
    morrowtone::PcmFormat format() const override { return source_->format(); }
    qint64 read(qint16 *out, qint64 frames) override
    {
        gate_->waitUntilOpen();
        return source_->read(out, frames);
    }

private:
    std::shared_ptr<Gate> gate_;
    std::unique_ptr<morrowtone::PcmSource> source_;
};
