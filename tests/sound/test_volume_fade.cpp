// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_mixer.h"

#include "sound/volume_fade.h"
#include "sound/volume_fader.h"

#include <QElapsedTimer>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>

using namespace morrowtone;
using Time = VolumeFade::Time;

namespace {
constexpr Time kStep = VolumeFade::kStepInterval;
// How far the volume may stray from the step ramp: 0.2 % of full scale.
constexpr std::int64_t kBound = 65535 * 2 / 1000;
// On time, the writes trail the ramp by at most the steps between them,
// well within kBound.
constexpr std::int64_t kOnTimeBound = VolumeFade::kStep * (VolumeFade::kStepsPerWrite - 1);

struct Write {
    Time at;
    std::int64_t value;
};

// A firing (fire) or a new alarm volume, at a time in milliseconds.
struct Event {
    double ms;
    bool fire;
    int volume;
};
using Events = std::vector<Event>;

Time atMs(double ms) { return Time(std::llround(ms * 1e6)); }

// The step fade the ramp is measured against: from the firing, or from the
// raise that restarts a stopped fade, a step every 15.625 ms writes 10 more
// while below the target, and the steps stop once it is reached.
std::vector<Write> stepFade(const Events &events, bool available, Time end)
{
    std::vector<Write> writes;
    std::int64_t level = 0;
    int volume = 0;
    bool started = false, ticking = false;
    Time gridStart{0};
    std::int64_t steps = 0;
    size_t next = 0;
    auto climbs = [&] { return available && level < VolumeFade::target(volume); };
    for (;;) {
        const Time stepAt = ticking ? gridStart + kStep * (steps + 1) : Time::max();
        const Time eventAt = next < events.size() ? atMs(events[next].ms) : Time::max();
        if (std::min(stepAt, eventAt) > end)
            return writes;
        if (eventAt <= stepAt) {
            const Event &event = events[next++];
            volume = event.volume;
            if (event.fire || (started && !ticking && climbs())) {
                if (event.fire)
                    level = 0;
                started = true;
                gridStart = eventAt;
                steps = 0;
                ticking = climbs();
            }
        } else {
            ++steps;
            if (climbs()) {
                level += 10;
                writes.push_back({stepAt, level});
            }
            ticking = climbs();
        }
    }
}

// Keeps every value the fade writes, with the time the driver set.
class TimedMixer final : public Mixer {
public:
    bool open() override { return true; }
    bool FindVolumeControl() override { return true; }
    bool SetVolumeValue(std::uint32_t value) override
    {
        writes.push_back({now, value});
        return true;
    }
    Time now{0};
    std::vector<Write> writes;
};

// Runs VolumeFade through the events, its writes delivered when due plus a
// lateness of up to lateMs (the same for the same due time).
std::vector<Write> fastFade(const Events &events, bool available, Time end, double lateMs)
{
    TimedMixer mixer;
    VolumeFade fade(mixer);
    int volume = 0;
    size_t next = 0;
    auto lateness = [&](Time due) {
        const auto hash = std::uint64_t(due.count()) * 0x9E3779B97F4A7C15ull;
        return atMs(lateMs * double(hash >> 40) / double(1 << 24));
    };
    for (;;) {
        const auto due = fade.due();
        const Time updateAt = due ? *due + lateness(*due) : Time::max();
        const Time eventAt = next < events.size() ? atMs(events[next].ms) : Time::max();
        if (std::min(updateAt, eventAt) > end)
            return mixer.writes;
        if (eventAt <= updateAt) {
            const Event &event = events[next++];
            volume = event.volume;
            mixer.now = eventAt;
            if (event.fire)
                fade.start(eventAt, volume, available);
            else
                fade.alarmVolumeChanged(eventAt, volume, available);
        } else {
            mixer.now = updateAt;
            fade.update(updateAt, volume, available);
        }
    }
}

// The value last written at `t`; before any, the volume as the user left it
// (full, say).
std::int64_t valueAt(const std::vector<Write> &writes, Time t)
{
    const auto after
        = std::upper_bound(writes.begin(), writes.end(), t, [](Time at, const Write &w) { return at < w.at; });
    return after == writes.begin() ? 65535 : std::prev(after)->value;
}

// The largest distance between the two volumes at any moment: both hold
// their last value between writes, so the moments of the writes and the
// instants before them are all that need looking at.
std::int64_t largestDistance(const std::vector<Write> &a, const std::vector<Write> &b)
{
    std::int64_t worst = 0;
    for (const auto *writes : {&a, &b}) {
        for (const Write &w : *writes) {
            for (const Time t : {w.at, w.at - Time(1)})
                worst = std::max(worst, std::abs(valueAt(a, t) - valueAt(b, t)));
        }
    }
    return worst;
}
} // namespace

Q_DECLARE_METATYPE(Events)

class TestVolumeFade : public QObject {
    Q_OBJECT
private slots:
    void followsTheStepRamp_data();
    void followsTheStepRamp();
    void faderWritesTheRampUntilTheTargetThenStops();
    void faderResumesOnlyWhenRaised();
    void faderRestartsFromZero();
    void faderNeverWritesWithoutMixerOrVolume_data();
    void faderNeverWritesWithoutMixerOrVolume();
};

void TestVolumeFade::followsTheStepRamp_data()
{
    QTest::addColumn<double>("late");
    QTest::addColumn<Events>("events");
    QTest::addColumn<bool>("available");
    QTest::addColumn<double>("endMs");
    QTest::addColumn<int>("last"); // the value the volume ends on, -1: none written
    // Events fall between steps of the ramp (+ 0.3 ms), as they do in life.
    const Events at75{{0, true, 75}};
    for (const double late : {0.0, 40.0}) {
        const QByteArray when = late > 0 ? " (writes up to 40 ms late)" : "";
        auto row = [&](const char *name) -> QTestData & { return QTest::newRow((name + when).constData()) << late; };
        row("volume 75") << at75 << true << 80e3 << 75 * 660;
        row("volume 100") << Events{{0, true, 100}} << true << 110e3 << 100 * 660;
        row("volume 1") << Events{{0, true, 1}} << true << 5e3 << 660;
        row("volume 0") << Events{{0, true, 0}} << true << 5e3 << -1;
        row("no mixer") << at75 << false << 5e3 << -1;
        row("second alarm mid-fade") << Events{{0, true, 75}, {1000.3, true, 75}} << true << 80e3 << 75 * 660;
        row("raised after holding") << Events{{0, true, 50}, {60e3 + 0.3, false, 80}} << true << 100e3 << 80 * 660;
        row("lowered after holding") << Events{{0, true, 50}, {60e3 + 0.3, false, 20}} << true << 100e3 << 50 * 660;
        row("raised while climbing") << Events{{0, true, 50}, {1000.3, false, 80}} << true << 90e3 << 80 * 660;
        row("lowered while climbing, still above the level")
            << Events{{0, true, 75}, {2000.3, false, 40}} << true << 80e3 << 40 * 660;
        row("lowered below the level, raised again")
            << Events{{0, true, 75}, {10e3 + 0.3, false, 5}, {12.3e3 + 0.3, false, 75}} << true << 90e3 << 75 * 660;
        row("raised between two writes") << Events{{0, true, 1}, {1070.3, false, 2}} << true << 5e3 << 2 * 660;
    }
}

// The fade written ~11 times a second writes the 64-steps-a-second ramp's
// value at each moment it writes, so late writes never add up; on time it
// trails the ramp by five steps (50 units, 0.08 % of full scale) at most at
// any moment. It ends on the same value, never lowers the volume, and
// writes fewer than 20 times a second.
void TestVolumeFade::followsTheStepRamp()
{
    QFETCH(double, late);
    QFETCH(Events, events);
    QFETCH(bool, available);
    QFETCH(double, endMs);
    QFETCH(int, last);
    const auto ramp = stepFade(events, available, atMs(endMs));
    const auto writes = fastFade(events, available, atMs(endMs), late);

    if (last < 0) {
        QVERIFY(ramp.empty());
        QVERIFY(writes.empty());
        return;
    }
    QCOMPARE(ramp.back().value, std::int64_t(last));
    QCOMPARE(writes.back().value, std::int64_t(last));
    // Each value is the ramp's at the moment it is written, however late.
    for (const Write &w : writes)
        QCOMPARE(w.value, valueAt(ramp, w.at));
    if (late == 0) {
        const std::int64_t distance = largestDistance(ramp, writes);
        QVERIFY2(distance <= kOnTimeBound, QByteArray::number(distance));
    }
    // Rising (a new firing aside), in whole steps.
    std::vector<Time> firings;
    for (const Event &e : events)
        if (e.fire)
            firings.push_back(atMs(e.ms));
    for (size_t i = 1; i < writes.size(); ++i) {
        const bool newFiring = std::any_of(firings.begin(), firings.end(),
                                           [&](Time f) { return writes[i - 1].at < f && f <= writes[i].at; });
        QVERIFY(writes[i].value % 10 == 0);
        QVERIFY(newFiring || writes[i].value > writes[i - 1].value);
    }
    if (ramp.size() >= 640) {
        const double seconds = double((writes.back().at - writes.front().at).count()) / 1e9;
        QVERIFY2(double(writes.size()) / seconds < 20, QByteArray::number(double(writes.size()) / seconds));
    }
}

// The timer-driven fade on a real clock: every value written lies on the
// ramp at the moment it is written (never ahead of it, and never further
// behind than 0.2 % of full scale), the last is the target, and then the
// timer stops.
void TestVolumeFade::faderWritesTheRampUntilTheTargetThenStops()
{
    RecordingMixer mixer;
    ScheduleModel model;
    model.options.alarmVolume = 2; // 132 steps, about 2 s
    QElapsedTimer clock;
    std::vector<std::int64_t> rampAtWrite;
    struct StampingMixer final : Mixer {
        RecordingMixer &next;
        QElapsedTimer &clock;
        std::vector<std::int64_t> &ramp;
        StampingMixer(RecordingMixer &n, QElapsedTimer &c, std::vector<std::int64_t> &r) : next(n), clock(c), ramp(r) {}
        bool open() override { return true; }
        bool FindVolumeControl() override { return true; }
        bool SetVolumeValue(std::uint32_t value) override
        {
            const std::int64_t steps = clock.nsecsElapsed() / kStep.count();
            ramp.push_back(std::min<std::int64_t>(VolumeFade::target(2), steps * VolumeFade::kStep));
            return next.SetVolumeValue(value);
        }
    } stamping(mixer, clock, rampAtWrite);
    VolumeFader fader(stamping, model);

    clock.start();
    fader.startFade();
    QVERIFY(fader.isTicking());
    QTRY_VERIFY_WITH_TIMEOUT(!fader.isTicking(), 20000);
    QVERIFY(isRampRun(mixer.values, 1320));
    for (size_t i = 0; i < mixer.values.size(); ++i) {
        QVERIFY(std::int64_t(mixer.values[i]) <= rampAtWrite[i]);
        QVERIFY(std::int64_t(mixer.values[i]) >= rampAtWrite[i] - kBound);
    }
    // The first step, then one write every kStepsPerWrite steps at most, and
    // the last.
    QVERIFY(mixer.values.size() <= size_t(132 / VolumeFade::kStepsPerWrite + 2));
    QCOMPARE(fader.fadeLevel(), 1320);
    QTest::qWait(100);
    QVERIFY(!fader.isTicking());
    QCOMPARE(mixer.values.back(), 1320u);
}

void TestVolumeFade::faderResumesOnlyWhenRaised()
{
    RecordingMixer mixer;
    ScheduleModel model;
    model.options.alarmVolume = 1;
    VolumeFader fader(mixer, model, nullptr, 1.0);

    // Before any fade a new volume starts nothing.
    fader.alarmVolumeChanged();
    QVERIFY(!fader.isTicking());

    fader.startFade();
    QTRY_VERIFY_WITH_TIMEOUT(!fader.isTicking(), 10000);
    QCOMPARE(mixer.values.back(), 660u);
    model.options.alarmVolume = 2;
    fader.alarmVolumeChanged();
    QVERIFY(fader.isTicking());
    QTRY_VERIFY_WITH_TIMEOUT(!fader.isTicking(), 10000);
    QVERIFY(isRampRun(mixer.values, 1320));

    model.options.alarmVolume = 1;
    fader.alarmVolumeChanged();
    QVERIFY(!fader.isTicking());
    QCOMPARE(fader.fadeLevel(), 1320);
    QCOMPARE(mixer.values.back(), 1320u);
}

void TestVolumeFade::faderRestartsFromZero()
{
    RecordingMixer mixer;
    ScheduleModel model;
    model.options.alarmVolume = 75;
    VolumeFader fader(mixer, model);

    fader.startFade();
    QTRY_VERIFY_WITH_TIMEOUT(mixer.values.size() >= 10, 10000);
    // "Fade Volume" going off while climbing stops nothing (only the
    // mixer's absence counts).
    model.options.fadeVolume = kUnchecked;
    const auto before = mixer.values.size();
    fader.startFade();
    QTRY_VERIFY_WITH_TIMEOUT(mixer.values.size() > before + 2, 5000);
    // Back down near the first step (however late the timer), then up again.
    QVERIFY(mixer.values[before] < mixer.values[before - 1]);
    QVERIFY(isRampRun(std::vector<std::uint32_t>(mixer.values.begin() + long(before), mixer.values.end()),
                      mixer.values.back()));
    QVERIFY(fader.isTicking());
}

void TestVolumeFade::faderNeverWritesWithoutMixerOrVolume_data()
{
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("volume");
    QTest::newRow("no mixer") << false << 75;
    QTest::newRow("volume 0") << true << 0;
}

void TestVolumeFade::faderNeverWritesWithoutMixerOrVolume()
{
    QFETCH(bool, available);
    QFETCH(int, volume);
    RecordingMixer mixer;
    ScheduleModel model;
    model.fadeAvailable = available;
    model.options.alarmVolume = volume;
    VolumeFader fader(mixer, model);

    fader.startFade();
    QTest::qWait(100);
    QVERIFY(!fader.isTicking());
    QVERIFY(mixer.values.empty());
}

QTEST_GUILESS_MAIN(TestVolumeFade)
#include "test_volume_fade.moc"
