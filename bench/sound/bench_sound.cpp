// SPDX-License-Identifier: GPL-3.0-or-later
// Sound benchmark, run on demand against a PulseAudio server with a null sink
// named "testsink" (the test server is one):
//
//   tests/support/pulse-server.sh start build/test-pulse
//   build/bin/bench_sound [server-address] [fade-volume]
//   tests/support/pulse-server.sh stop build/test-pulse
//
// The address defaults to the build's test server; the fade volume to 75
// (a fade then takes about 77 s; pass a small volume for a quick run).
// It prints: the time from PlayWaveLoop to the first sound at the sink's
// monitor and from StopWaveSound to silence (median and worst of 20; both
// include the recording stream's own ~10 ms), the length and CPU time of one
// full fade, and the process's wake-ups per second while idle afterwards
// (context switches of all its threads).

#include "pulse_recorder.h"
#include "wave_files.h"

#include "sound/pulse_connection.h"
#include "sound/pulse_mixer.h"
#include "sound/pulse_wave_player.h"
#include "sound/volume_fader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

using namespace morrowtone;

namespace {
constexpr float kHeard = 0.01f;
constexpr qint64 kChunk = PulseRecorder::kRate / 100;

float peakOf(const std::vector<float> &s)
{
    float p = 0;
    for (float v : s)
        p = std::max(p, std::abs(v));
    return p;
}

// Milliseconds from now until the recording (from its current end) first
// shows sound (wantSound) or a full 100 ms of silence (the start of it).
double waitForSound(PulseRecorder &recorder, bool wantSound)
{
    QElapsedTimer timer;
    timer.start();
    qint64 at = recorder.frames();
    double quietSince = -1;
    while (timer.elapsed() < 5000) {
        const auto chunk = recorder.take(at, kChunk);
        at += kChunk;
        const bool loud = peakOf(chunk) > kHeard;
        const double now = double(timer.nsecsElapsed()) / 1e6;
        if (wantSound && loud)
            return now;
        if (!wantSound) {
            if (loud)
                quietSince = -1;
            else if (quietSince < 0)
                quietSince = now;
            else if (now - quietSince >= 100)
                return quietSince;
        }
    }
    return -1;
}

void printStats(const char *what, std::vector<double> ms)
{
    std::sort(ms.begin(), ms.end());
    std::printf("%-34s median %6.1f ms, worst %6.1f ms (n=%zu)\n", what, ms[ms.size() / 2], ms.back(), ms.size());
}

double processCpuSeconds()
{
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) / 1e9;
}

// Context switches of every thread of this process.
long long contextSwitches()
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile status(tasks.filePath(task) + QStringLiteral("/status"));
        if (!status.open(QIODevice::ReadOnly))
            continue;
        for (const QByteArray &line : status.readAll().split('\n')) {
            if (line.startsWith("voluntary_ctxt_switches") || line.startsWith("nonvoluntary_ctxt_switches"))
                total += line.mid(line.indexOf(':') + 1).trimmed().toLongLong();
        }
    }
    return total;
}

void runEventLoopFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray server = argc > 1 ? QByteArray(argv[1]) : QByteArray(MORROWTONE_BENCH_PULSE_SERVER);
    const int fadeVolume = argc > 2 ? std::atoi(argv[2]) : 75;

    QTemporaryDir dir;
    const QString tone = dir.filePath(QStringLiteral("tone.wav"));
    if (!writeToneFile(tone, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, 500, 0.3)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(tone));
        return 1;
    }
    auto recorder = std::make_unique<PulseRecorder>(server.constData());
    if (!recorder->isRecording()) {
        std::fprintf(stderr, "cannot record testsink.monitor on %s\n", server.constData());
        return 1;
    }

    PulseConnection connection(QString::fromUtf8(server));
    PulseMixer mixer(connection);
    const bool opened = mixer.open();
    const bool found = mixer.FindVolumeControl();
    std::printf("open(): %s, FindVolumeControl(): %s\n", opened ? "true" : "false", found ? "true" : "false");
    mixer.SetVolumeValue(PulseMixer::kFullScale);
    PulseWavePlayer player(connection, QCoreApplication::applicationDirPath());

    std::vector<double> starts, stops;
    for (int i = 0; i < 20; ++i) {
        player.PlayWaveLoop(tone);
        starts.push_back(waitForSound(*recorder, true));
        runEventLoopFor(200);
        player.StopWaveSound();
        stops.push_back(waitForSound(*recorder, false));
        runEventLoopFor(100);
    }
    printStats("PlayWaveLoop to first sound:", starts);
    printStats("StopWaveSound to silence:", stops);
    std::printf("  first PlayWaveLoop (stream set up): %.1f ms\n", starts.front());
    recorder.reset(); // its stream would count as wake-ups below

    ScheduleModel model;
    model.options.alarmVolume = fadeVolume;
    VolumeFader fader(mixer, model);
    QElapsedTimer timer;
    timer.start();
    const double cpuBefore = processCpuSeconds();
    fader.startFade();
    while (fader.isTicking())
        runEventLoopFor(5);
    const double fadeSeconds = double(timer.nsecsElapsed()) / 1e9;
    const double cpu = processCpuSeconds() - cpuBefore;
    std::printf("fade at volume %d: %d steps in %.2f s (%.3f ms a step), CPU %.3f s\n", fadeVolume,
                fadeVolume * 66, fadeSeconds, fadeSeconds * 1000 / std::max(1, fadeVolume * 66), cpu);

    runEventLoopFor(500);
    const long long before = contextSwitches();
    const int idleMs = 5000;
    runEventLoopFor(idleMs);
    const long long after = contextSwitches();
    std::printf("idle after the fade: %.1f wake-ups/s (all threads, over %d s)\n",
                double(after - before) * 1000 / idleMs, idleMs / 1000);
    return 0;
}
