// SPDX-License-Identifier: GPL-3.0-or-later
// Times the drive probe as start-up runs it (a fresh track-file source each
// time, so every device is read once) and the reading of disc audio.
#include "disc_image.h"

#include "cd/audio_sector_reader.h"
#include "cd/cdio_util.h"
#include "cd/cdrom_track_file_source.h"
#include "cd/disc_pcm_source.h"
#include "cd/drive_probe.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace morrowtone;

namespace {

// Runs the work the given number of times, timing each run in microseconds, and returns the middle
// of the sorted times; with 200 runs that is the element at index 100.
double medianMicroseconds(int runs, const std::function<void()> &work)
{
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        work();
        times.push_back(double(timer.nsecsElapsed()) / 1000);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void probe(const QStringList &devices, const char *what)
{
    // Both counts are reset or overwritten in every run, so the printed figures are those of the
    // last of the 200 runs.
    int reads = 0;
    int tracks = 0;
    const double us = medianMicroseconds(200, [&] {
        reads = 0;
        // The reader counts each call before handing the device to readDiscToc, so the printout
        // shows how many devices the probe read.
        CdromTrackFileSource source(devices, [&](const QString &device) {
            ++reads;
            return readDiscToc(device);
        });
        ClsCDA cda(source);
        tracks = ProbeCdDrive(cda);
    });
    std::printf("probe, %-36s %9.1f us median  (%d tracks, %d device reads)\n", what, us, tracks, reads);
}

// Times opening the image and reading every sector from 0 up to the lead-out, one readNext each,
// then prints audio length over elapsed time: 60 s of audio read in 0.5 s prints 120 x real time.
void readSpeed(const QString &image, double seconds, AudioSectorReader::Mode mode, const char *what)
{
    QElapsedTimer timer;
    timer.start();
    const std::unique_ptr<AudioSectorReader> reader = AudioSectorReader::open(image.toStdString(), mode);
    // Room for one sector: two samples for each of its frames.
    std::vector<qint16> sector(kSectorPcmFrames * 2);
    reader->seek(0);
    const qint32 end = reader->toc().leadOutSector;
    for (qint32 s = 0; s < end; ++s)
        reader->readNext(sector.data());
    const double elapsed = double(timer.nsecsElapsed()) / 1e9;
    std::printf("read %-38s %9.0f x real time\n", what, seconds / elapsed);
}

} // namespace

int main()
{
    QTemporaryDir dir;
    std::vector<ImageTrack> twenty(20, ImageTrack{75, 440});
    const QString many = writeDiscImage(dir.path(), QStringLiteral("many"), twenty).cuePath;
    // Never written, so this path gives a device without a disc.
    const QString none = dir.filePath(QStringLiteral("absent.cue"));

    probe({}, "no CD device");
    probe({none}, "one device without a disc");
    // Lists the discless device before the image, so one probe meets both.
    probe({none, many}, "no disc, then 20 tracks");

    const QString minute
        = writeDiscImage(dir.path(), QStringLiteral("minute"), {{1500, 440}, {1500, 660}, {1500, 990}}).cuePath;
    readSpeed(minute, 60, AudioSectorReader::Mode::Paranoia, "60 s image with paranoia");
    readSpeed(minute, 60, AudioSectorReader::Mode::Plain, "60 s image, plain reads");

    QElapsedTimer timer;
    // Through the inner block the timer covers the source's construction, the drain and its
    // destruction.
    timer.start();
    {
        DiscPcmSource source(minute, 1);
        std::vector<qint16> out(4096 * 2);
        // Drains until readWaiting returns zero or less, at most 4096 frames per call.
        while (source.readWaiting(out.data(), 4096) > 0) {}
    }
    std::printf("DiscPcmSource drains 60 s of audio in %.0f ms\n", double(timer.nsecsElapsed()) / 1e6);
    return 0;
}
