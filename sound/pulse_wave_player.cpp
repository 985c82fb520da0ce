// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_wave_player.h"

#include "alarm_beep_source.h"
#include "wave_file_source.h"

#include <QDir>

#include <mutex>
#include <system_error>
#include <thread>

namespace morrowtone {

namespace {

// A looping alarm: the wave file, and the built-in sound once the file
// cannot be played (or stops being readable).
class AlarmLoopSource final : public PcmSource {
public:
    explicit AlarmLoopSource(std::unique_ptr<WaveFileSource> file)
        : format_(file->format()), file_(std::move(file)), beep_(format_)
    {
    }
    PcmFormat format() const override { return format_; }
    qint64 read(qint16 *out, qint64 frames) override
    {
        if (file_) {
            if (const qint64 got = file_->read(out, frames); got > 0)
                return got;
            file_.reset(); // the file went away: the built-in sound goes on
        }
        return beep_.read(out, frames);
    }

private:
    PcmFormat format_;
    std::unique_ptr<WaveFileSource> file_;
    AlarmBeepSource beep_;
};

} // namespace

struct PulseWavePlayer::Shared {
    std::mutex mutex;
    quint64 serial = 0;
    PulsePlayback *playback = nullptr; // nullptr once the player is gone
};

PulseWavePlayer::PulseWavePlayer(PulseConnection &connection, const QString &programFolder)
    : playback_(connection),
      blankPath_(QDir(programFolder).filePath(QStringLiteral("blank.wav"))),
      shared_(std::make_shared<Shared>())
{
    shared_->playback = &playback_;
}

PulseWavePlayer::~PulseWavePlayer()
{
    std::lock_guard guard(shared_->mutex);
    shared_->playback = nullptr;
}

void PulseWavePlayer::PlayWaveLoop(const QString &path)
{
    start(path, true);
}

void PulseWavePlayer::StopWaveSound()
{
    start(blankPath_, false);
}

void PulseWavePlayer::start(const QString &path, bool loop)
{
    quint64 serial = 0;
    {
        std::lock_guard guard(shared_->mutex);
        serial = ++shared_->serial;
        playback_.stop();
    }
    try {
        std::thread([shared = shared_, path, loop, serial] {
            std::unique_ptr<PcmSource> source;
            if (auto file = WaveFileSource::open(path, loop))
                source = loop ? std::unique_ptr<PcmSource>(std::make_unique<AlarmLoopSource>(std::move(file)))
                              : std::unique_ptr<PcmSource>(std::move(file));
            else if (loop)
                source = std::make_unique<AlarmBeepSource>();
            std::lock_guard guard(shared->mutex);
            if (shared->playback && shared->serial == serial && source)
                shared->playback->play(std::move(source));
        }).detach();
    } catch (const std::system_error &) {
        // No thread to open the file on: a loop rings with the built-in
        // sound rather than not at all (a stop has already stopped).
        if (loop)
            playback_.play(std::make_unique<AlarmBeepSource>());
    }
}

} // namespace morrowtone
