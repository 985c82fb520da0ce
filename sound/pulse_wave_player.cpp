// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_wave_player.h"

#include "alarm_beep_source.h"
#include "pulse_connection.h"
#include "read_ahead.h"
#include "wave_file_source.h"

#include <QDir>

#include <mutex>
#include <system_error>
#include <thread>

namespace morrowtone {

// What the calls, the reader threads and the start deadline share. Each
// call is one serial number; only the newest may reach the stream.
struct PulseWavePlayer::Shared {
    std::mutex mutex;
    quint64 serial = 0;
    quint64 startedSerial = 0;              // the newest call whose sound went to the stream
    PulsePlayback *playback = nullptr;      // nullptr once the player is gone
    std::weak_ptr<ReadAheadBuffer> reading; // the newest call's, until it starts

    // A reader hands its sound over; false when a newer call came meanwhile.
    bool handOver(quint64 of, std::unique_ptr<PcmSource> source, bool loop)
    {
        std::lock_guard guard(mutex);
        if (!playback || serial != of)
            return false;
        if (loop)
            playback->play(std::move(source));
        else
            playback->playIfConnected(std::move(source));
        startedSerial = of;
        return true;
    }

    // The start deadline: a loop that has not started rings the built-in
    // sound until it does.
    void deadlinePassed(quint64 of)
    {
        std::lock_guard guard(mutex);
        if (playback && serial == of && startedSerial != of)
            playback->play(std::make_unique<AlarmBeepSource>());
    }
};

// The reader thread of one call.
void PulseWavePlayer::readWave(const std::shared_ptr<Shared> &shared, quint64 serial, const QString &path, bool loop,
                               const WaveOpener &open)
{
    try {
        readWaveUnguarded(shared, serial, path, loop, open);
    } catch (...) {
        // Out of memory for the file or its buffer: a loop rings with the
        // built-in sound rather than ending the program.
        try {
            if (loop)
                shared->handOver(serial, std::make_unique<AlarmBeepSource>(), true);
        } catch (...) {}
    }
}

void PulseWavePlayer::readWaveUnguarded(const std::shared_ptr<Shared> &shared, quint64 serial, const QString &path,
                                        bool loop, const WaveOpener &open)
{
    {
        // A newer call came before this reader began (the stop sound just
        // ahead of an alarm's own wave): nothing to open.
        std::lock_guard guard(shared->mutex);
        if (shared->serial != serial)
            return;
    }
    std::unique_ptr<PcmSource> file = open(path, loop);
    if (!file) {
        if (loop)
            shared->handOver(serial, std::make_unique<AlarmBeepSource>(), true);
        return;
    }
    auto buffer = std::make_shared<ReadAheadBuffer>(file->format());
    {
        std::lock_guard guard(shared->mutex);
        if (shared->serial != serial)
            return;
        shared->reading = buffer;
    }
    buffer->fill(*file, [&] {
        if (!shared->handOver(serial, std::make_unique<ReadAheadSource>(buffer, loop), loop))
            buffer->cancel();
    });
}

PulseWavePlayer::PulseWavePlayer(PulseConnection &connection, const QString &programFolder, WaveOpener open)
    : connection_(connection), playback_(connection),
      blankPath_(QDir(programFolder).filePath(QStringLiteral("blank.wav"))),
      open_(open ? std::move(open) : WaveOpener([](const QString &path, bool loop) -> std::unique_ptr<PcmSource> {
          return WaveFileSource::open(path, loop);
      })),
      shared_(std::make_shared<Shared>())
{
    shared_->playback = &playback_;
}

PulseWavePlayer::~PulseWavePlayer()
{
    std::lock_guard guard(shared_->mutex);
    shared_->playback = nullptr;
    if (const auto buffer = shared_->reading.lock())
        buffer->cancel();
}

void PulseWavePlayer::PlayWaveLoop(const QString &path) { start(path, true); }

void PulseWavePlayer::StopWaveSound() { start(blankPath_, false); }

void PulseWavePlayer::start(const QString &path, bool loop)
{
    quint64 serial = 0;
    {
        std::lock_guard guard(shared_->mutex);
        serial = ++shared_->serial;
        // A reader still opening or filling for an older call stops.
        if (const auto buffer = shared_->reading.lock())
            buffer->cancel();
        shared_->reading.reset();
        playback_.stop();
    }
    try {
        // Detached: a reader stalled in the file holds up nobody else, and
        // ends by itself once the file answers.
        std::thread(readWave, shared_, serial, path, loop, open_).detach();
    } catch (const std::system_error &) {
        // No thread to read the file with: a loop rings with the built-in
        // sound rather than not at all (a stop has already stopped).
        if (loop)
            shared_->handOver(serial, std::make_unique<AlarmBeepSource>(), true);
        return;
    }
    if (loop)
        connection_.postAfter(kStartDeadline, [shared = shared_, serial] { shared->deadlinePassed(serial); });
}

} // namespace morrowtone
