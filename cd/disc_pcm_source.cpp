// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_pcm_source.h"

#include "audio_sector_reader.h"

#include <QFile>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace morrowtone {

namespace {

// Sectors read ahead: two seconds.
constexpr std::size_t kBufferSectors = 150;
// Unreadable sectors in a row after which the disc counts as ended.
constexpr int kMaxFailedSectors = 75;

} // namespace

struct DiscPcmSource::Shared {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<qint16>> sectors;
    qint64 frontFrame = 0; // frames of sectors.front() already taken
    bool finished = false; // the worker has put in all it will
    bool cancelled = false;
    bool heardAudio = false; // at least one sector was read from the disc

    // Takes up to `frames` buffered frames; the lock is held.
    qint64 take(qint16 *out, qint64 frames)
    {
        qint64 taken = 0;
        while (taken < frames && !sectors.empty()) {
            const std::vector<qint16> &front = sectors.front();
            const qint64 count = std::min<qint64>(frames - taken, kSectorPcmFrames - frontFrame);
            std::memcpy(out + taken * 2, front.data() + frontFrame * 2, std::size_t(count) * 4);
            taken += count;
            frontFrame += count;
            if (frontFrame == kSectorPcmFrames) {
                sectors.pop_front();
                frontFrame = 0;
            }
        }
        if (taken > 0)
            changed.notify_all();
        return taken;
    }
};

namespace {

void readSectors(const std::shared_ptr<DiscPcmSource::Shared> &shared, const std::string &devicePath, int track)
{
    auto finish = [&] {
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
        shared->changed.notify_all();
    };
    const std::unique_ptr<AudioSectorReader> reader = AudioSectorReader::open(devicePath);
    if (!reader)
        return finish();
    const SectorRange range = playRange(reader->toc(), track);
    reader->seek(range.first);
    int failedInARow = 0;
    for (qint32 sector = range.first; sector < range.end; ++sector) {
        {
            std::unique_lock lock(shared->mutex);
            shared->changed.wait(lock, [&] { return shared->cancelled || shared->sectors.size() < kBufferSectors; });
            if (shared->cancelled)
                return;
        }
        std::vector<qint16> samples(kSectorPcmFrames * 2, 0);
        bool good = false;
        if (reader->readNext(samples.data())) {
            failedInARow = 0;
            good = true;
        } else if (++failedInARow >= kMaxFailedSectors) {
            break;
        } else {
            // An unreadable sector plays as silence; skip past it.
            reader->seek(sector + 1);
        }
        std::lock_guard lock(shared->mutex);
        shared->heardAudio = shared->heardAudio || good;
        shared->sectors.push_back(std::move(samples));
        shared->changed.notify_all();
    }
    finish();
}

void readDisc(const std::shared_ptr<DiscPcmSource::Shared> &shared, const std::string &devicePath, int track)
{
    try {
        readSectors(shared, devicePath, track);
    } catch (...) {
        // Out of memory on the worker: end the sound rather than the program.
        std::lock_guard lock(shared->mutex);
        shared->finished = true;
        shared->changed.notify_all();
    }
}

} // namespace

DiscPcmSource::DiscPcmSource(const QString &devicePath, int track) : shared_(std::make_shared<Shared>())
{
    // Detached: the worker holds its own reference to the buffer, so a read
    // that stalls in the drive delays nobody but itself.
    try {
        std::thread(readDisc, shared_, QFile::encodeName(devicePath).toStdString(), track).detach();
    } catch (const std::system_error &) {
        // No thread to read with: the disc plays as an empty sound.
        shared_->finished = true;
    }
}

DiscPcmSource::~DiscPcmSource()
{
    std::lock_guard lock(shared_->mutex);
    shared_->cancelled = true;
    shared_->sectors.clear();
    shared_->changed.notify_all();
}

PcmFormat DiscPcmSource::format() const { return PcmFormat{44100, 2}; }

qint64 DiscPcmSource::read(qint16 *out, qint64 frames)
{
    std::lock_guard lock(shared_->mutex);
    const qint64 taken = shared_->take(out, frames);
    if (taken == 0 && shared_->finished && !shared_->heardAudio && frames > 0) {
        // Nothing could be read from the disc at all (no disc, a data disc,
        // an unreadable one): ring with the built-in sound, not silently.
        return fallback_.read(out, frames);
    }
    if (taken > 0 || shared_->finished || frames <= 0)
        return taken;
    std::fill(out, out + frames * 2, qint16(0));
    return frames;
}

qint64 DiscPcmSource::readWaiting(qint16 *out, qint64 frames)
{
    std::unique_lock lock(shared_->mutex);
    shared_->changed.wait(lock, [&] { return !shared_->sectors.empty() || shared_->finished; });
    return shared_->take(out, frames);
}

} // namespace morrowtone
