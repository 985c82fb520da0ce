// SPDX-License-Identifier: GPL-3.0-or-later
// Sound benchmark, run on demand against a sound server with a null sink
// named "testsink" (the tests' private PulseAudio server is one):
//
//   tests/support/pulse-server.sh start build/test-pulse
//   build/bin/bench_sound [server-address] [fade-volume] [server-pids]
//   tests/support/pulse-server.sh stop build/test-pulse
//
// The address defaults to the build's test server; the fade volume to 75
// (a fade then takes about 77 s; pass a small volume for a quick run);
// server-pids (comma-separated) are the processes whose CPU counts as the
// sound server's, by default the pid in the "pid" file beside the server's
// socket (which the test fixture writes). For PipeWire pass the pids of
// pipewire and pipewire-pulse.
//
// It prints:
// - the time from PlayWaveLoop to the first sound at the sink's monitor and
//   from StopWaveSound to silence (median and worst of 20; both include the
//   recording stream's own ~10 ms);
// - one full fade: its length, the CPU it cost in this program and in the
//   sound server (with the server's own idle CPU over as long for
//   comparison), the number of volume writes and their rate, and the
//   largest distance between the value last written and the ramp of 10
//   units every 15.625 ms, at any moment of the fade;
// - wake-ups (context switches) of the sound thread, and of all threads,
//   while idle after the fade, and while idle with no server to talk to
//   after a wave was played and stopped.

#include "pulse_recorder.h"
#include "wave_files.h"

#include "sound/mixer.h"
#include "sound/pulse_connection.h"
#include "sound/pulse_mixer.h"
#include "sound/pulse_wave_player.h"
#include "sound/volume_fader.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

#include <unistd.h>

using namespace morrowtone;

namespace {
constexpr float kHeard = 0.01f;
constexpr qint64 kChunk = PulseRecorder::kRate / 100;
constexpr double kRampStepMs = 15.625;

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

// User + system CPU of other processes, from /proc/PID/stat; -1 when one
// cannot be read.
double processesCpuSeconds(const std::vector<long> &pids)
{
    double total = 0;
    for (long pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return -1;
        const QByteArray line = stat.readAll();
        // Fields after the command name (which may hold blanks): state is
        // field 3, utime 14, stime 15.
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() < 13)
            return -1;
        total += double(fields[11].toLongLong() + fields[12].toLongLong()) / double(sysconf(_SC_CLK_TCK));
    }
    return total;
}

// Context switches (voluntary and not) of this process's threads, all of
// them or only those of this name.
long long contextSwitches(const QByteArray &threadName = {})
{
    long long total = 0;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (!threadName.isEmpty()) {
            QFile comm(tasks.filePath(task) + QStringLiteral("/comm"));
            if (!comm.open(QIODevice::ReadOnly) || comm.readAll().trimmed() != threadName)
                continue;
        }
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

// Wake-ups a second of the sound thread and of all threads over `seconds`
// of an idle event loop.
void printIdleWakeUps(const char *what, int seconds)
{
    runEventLoopFor(500);
    const long long soundBefore = contextSwitches("morrowtone-snd");
    const long long allBefore = contextSwitches();
    runEventLoopFor(seconds * 1000);
    const long long sound = contextSwitches("morrowtone-snd") - soundBefore;
    const long long all = contextSwitches() - allBefore;
    std::printf("idle %s: sound thread %.2f wake-ups/s, all threads %.2f/s (over %d s)\n", what,
                double(sound) / seconds, double(all) / seconds, seconds);
}

// Passes values on and notes when each was written, from the fade's start.
class TimedMixer final : public Mixer {
public:
    explicit TimedMixer(Mixer &next) : next_(next) {}
    bool open() override { return next_.open(); }
    bool FindVolumeControl() override { return next_.FindVolumeControl(); }
    bool SetVolumeValue(std::uint32_t value) override
    {
        writes.push_back({double(clock.nsecsElapsed()) / 1e6, value});
        return next_.SetVolumeValue(value);
    }
    struct Write {
        double ms;
        std::uint32_t value;
    };
    QElapsedTimer clock;
    std::vector<Write> writes;

private:
    Mixer &next_;
};

// The ramp of a fade that starts at 0 ms: 10 units every 15.625 ms.
double rampAt(double ms, double target) { return std::min(target, 10 * std::floor(ms / kRampStepMs)); }

// The largest distance between the value last written and the ramp, from
// the first write to the end: the ramp is a staircase, so it is enough to
// look at each write and at the last moment before the next one.
double largestDeviation(const std::vector<TimedMixer::Write> &writes, double target)
{
    double worst = 0;
    for (size_t i = 0; i < writes.size(); ++i) {
        const double held = writes[i].value;
        worst = std::max(worst, std::abs(rampAt(writes[i].ms, target) - held));
        const double until = i + 1 < writes.size() ? writes[i + 1].ms - 1e-6 : writes[i].ms;
        worst = std::max(worst, std::abs(rampAt(until, target) - held));
    }
    return worst;
}

std::vector<long> serverPids(const QByteArray &server, const char *given)
{
    std::vector<long> pids;
    QByteArray list = given ? QByteArray(given) : QByteArray();
    if (list.isEmpty() && server.startsWith("unix:")) {
        QFile pidFile(QFileInfo(QString::fromUtf8(server.mid(5))).dir().filePath(QStringLiteral("pid")));
        if (pidFile.open(QIODevice::ReadOnly))
            list = pidFile.readAll().trimmed();
    }
    for (const QByteArray &pid : list.split(','))
        if (pid.toLong() > 0)
            pids.push_back(pid.toLong());
    return pids;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray server = argc > 1 ? QByteArray(argv[1]) : QByteArray(MORROWTONE_BENCH_PULSE_SERVER);
    const int fadeVolume = argc > 2 ? std::atoi(argv[2]) : 75;
    const std::vector<long> pids = serverPids(server, argc > 3 ? argv[3] : nullptr);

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
    PulseMixer pulseMixer(connection);
    const bool opened = pulseMixer.open();
    const bool found = pulseMixer.FindVolumeControl();
    std::printf("open(): %s, FindVolumeControl(): %s\n", opened ? "true" : "false", found ? "true" : "false");
    pulseMixer.SetVolumeValue(PulseMixer::kFullScale);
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
    recorder.reset(); // its stream would count as wake-ups and server CPU below

    // The server's CPU while nobody asks anything of it, as a baseline.
    runEventLoopFor(1000);
    const double serverIdleBefore = processesCpuSeconds(pids);
    QElapsedTimer idleClock;
    idleClock.start();
    runEventLoopFor(5000);
    const double serverIdleRate = (processesCpuSeconds(pids) - serverIdleBefore) / (double(idleClock.elapsed()) / 1000);

    ScheduleModel model;
    model.options.alarmVolume = fadeVolume;
    TimedMixer mixer(pulseMixer);
    VolumeFader fader(mixer, model);
    const double cpuBefore = processCpuSeconds();
    const double serverBefore = processesCpuSeconds(pids);
    std::vector<double> eachBefore;
    for (long pid : pids)
        eachBefore.push_back(processesCpuSeconds({pid}));
    mixer.clock.start();
    fader.startFade();
    // Checked a few times a second only, so the bench adds no load of its own.
    while (fader.isTicking())
        runEventLoopFor(250);
    runEventLoopFor(250); // the last request reaches the server
    const double cpu = processCpuSeconds() - cpuBefore;
    const double serverCpu = processesCpuSeconds(pids) - serverBefore;
    const double target = VolumeFade::target(fadeVolume);
    const double fadeSeconds = mixer.writes.empty() ? 0 : mixer.writes.back().ms / 1000;
    std::printf("fade at volume %d: %.2f s to %u (target %.0f), %zu writes, %.1f writes/s\n", fadeVolume, fadeSeconds,
                mixer.writes.empty() ? 0u : mixer.writes.back().value, target, mixer.writes.size(),
                fadeSeconds > 0 ? double(mixer.writes.size()) / fadeSeconds : 0.0);
    std::printf("  CPU: this program %.3f s; sound server %.3f s (pid", cpu, serverCpu);
    for (size_t i = 0; i < pids.size(); ++i)
        std::printf(" %ld: %.3f s", pids[i], processesCpuSeconds({pids[i]}) - eachBefore[i]);
    std::printf("; %.4f s/s when idle)\n", serverIdleRate);
    std::printf("  first write at %.1f ms; largest distance from the 64/s ramp: %.0f units (%.3f %% of full scale)\n",
                mixer.writes.empty() ? -1.0 : mixer.writes.front().ms, largestDeviation(mixer.writes, target),
                100.0 * largestDeviation(mixer.writes, target) / double(PulseMixer::kFullScale));

    printIdleWakeUps("after the fade", 20);

    {
        // No server: a loop and its stop were asked for, and nothing can play.
        PulseConnection nowhere(QStringLiteral("unix:/nonexistent/morrowtone/native"));
        PulseWavePlayer lonelyPlayer(nowhere, QCoreApplication::applicationDirPath());
        PulseMixer lonelyMixer(nowhere);
        lonelyPlayer.PlayWaveLoop(tone);
        runEventLoopFor(2000);
        lonelyPlayer.StopWaveSound();
        runEventLoopFor(1500);
        // The main connection's thread has the same name: count both, and
        // the main one is idle (measured just above).
        printIdleWakeUps("with no server after a stopped loop (both connections)", 20);
    }
    return 0;
}
