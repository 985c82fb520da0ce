// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_mixer.h"
#include "sink_volume.h"
#include "sound_server_option.h"

#include "sound/pulse_connection.h"
#include "sound/pulse_mixer.h"
#include "sound/volume_fade.h"
#include "sound/volume_fader.h"

#include <QEventLoop>
#include <QProcess>
#include <QTimer>
#include <QtTest>

#include <cmath>

using namespace morrowtone;

namespace {
const char *server() { return test::pulseServer(); }

// The sink's volume once it has settled on `expected` on every channel (or
// what it shows after the time is up).
std::vector<pa_volume_t> settledVolume(const char *sink, pa_volume_t expected)
{
    std::vector<pa_volume_t> volumes;
    for (int i = 0; i < 100; ++i) {
        volumes = sinkVolumes(server(), sink);
        if (!volumes.empty()
            && std::all_of(volumes.begin(), volumes.end(), [&](pa_volume_t v) { return v == expected; }))
            break;
        QTest::qWait(30);
    }
    return volumes;
}

// Runs a real event loop until the fader stops (QTRY's polling sleeps
// between rounds, which would hold back a fast-paced fade).
bool waitUntilStopped(const VolumeFader &fader, int timeoutMs)
{
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (!fader.isTicking())
            loop.quit();
    });
    poll.start(5);
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return !fader.isTicking();
}

QString pactl(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), QStringList{QStringLiteral("-s"), QString::fromUtf8(server())} + args);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}
// Writes `value` again and again (up to 100 times, 30 ms apart) until every
// channel of `sink` shows it; returns what the sink shows in the end.
std::vector<pa_volume_t> writtenUntilSettled(PulseMixer &mixer, std::uint32_t value, const char *sink)
{
    const pa_volume_t expected = PulseMixer::toPulseVolume(value);
    std::vector<pa_volume_t> volumes;
    for (int i = 0; i < 100; ++i) {
        mixer.SetVolumeValue(value);
        QTest::qWait(30);
        volumes = sinkVolumes(server(), sink);
        if (!volumes.empty()
            && std::all_of(volumes.begin(), volumes.end(), [&](pa_volume_t v) { return v == expected; }))
            break;
    }
    return volumes;
}

// Makes `sink` the server's default output and waits until the server says
// so: a server may settle the default after the request returns (PipeWire's
// session manager does).
bool setDefaultSink(const QString &sink)
{
    pactl({QStringLiteral("set-default-sink"), sink});
    return QTest::qWaitFor([&] { return pactl({QStringLiteral("get-default-sink")}) == sink; }, 5000);
}
} // namespace

class TestPulseMixer : public QObject {
    Q_OBJECT
private slots:
    void setsOneValueOnEveryChannel_data();
    void setsOneValueOnEveryChannel();
    void groupedWritesEndAtTheLastValue();
    void fadeEndToEnd();
    void followsTheDefaultSink();
    void noServerFailsQuickly();
    void cleanupTestCase();
};

void TestPulseMixer::cleanupTestCase() { QVERIFY(resetSinkVolume(server())); }

void TestPulseMixer::setsOneValueOnEveryChannel_data()
{
    QTest::addColumn<uint>("value");
    QTest::addColumn<uint>("expected");
    QTest::newRow("0") << 0u << 0u;
    QTest::newRow("first step") << 10u << 10u;
    QTest::newRow("half") << 32768u << 32769u;
    QTest::newRow("volume 75") << 49500u << 49501u;
    QTest::newRow("full scale") << 65535u << uint(PA_VOLUME_NORM);
    QTest::newRow("volume 100, capped") << 66000u << uint(PA_VOLUME_NORM);
}

void TestPulseMixer::setsOneValueOnEveryChannel()
{
    QFETCH(uint, value);
    QFETCH(uint, expected);
    QCOMPARE(uint(PulseMixer::toPulseVolume(value)), expected);

    // Start from a lopsided volume: the value must reach both channels. It
    // is in place before the mixer connects: PipeWire's pulse service tells
    // a client of another client's change a moment later, and drops a write
    // equal to the volume that client last heard of (as the previous row's
    // full scale would be).
    pactl(
        {QStringLiteral("set-sink-volume"), QStringLiteral("testsink"), QStringLiteral("20%"), QStringLiteral("90%")});
    QVERIFY(QTest::qWaitFor([] {
        const auto v = sinkVolumes(server(), "testsink");
        return v.size() == 2 && v[0] < v[1];
    }));
    PulseConnection connection(QString::fromUtf8(server()));
    PulseMixer mixer(connection);
    QVERIFY(mixer.open());
    QVERIFY(mixer.FindVolumeControl());
    QVERIFY(mixer.SetVolumeValue(value));
    const auto volumes = settledVolume("testsink", pa_volume_t(expected));
    QCOMPARE(volumes.size(), size_t(2));
    QCOMPARE(uint(volumes[0]), expected);
    QCOMPARE(uint(volumes[1]), expected);
}

// Every step of a fade written as fast as possible: the writes pile up while
// each request is on its way, and the sink still ends at the last value.
void TestPulseMixer::groupedWritesEndAtTheLastValue()
{
    PulseConnection connection(QString::fromUtf8(server()));
    PulseMixer pulse(connection);
    QVERIFY(pulse.open());
    for (std::uint32_t value = 10; value <= 75 * 660; value += 10)
        pulse.SetVolumeValue(value);
    const auto volumes = settledVolume("testsink", PulseMixer::toPulseVolume(75 * 660));
    QVERIFY(!volumes.empty());
    QCOMPARE(uint(volumes[0]), uint(PulseMixer::toPulseVolume(75 * 660)));
}

// The timed fade on the real server, paced at 1 ms a step to keep the test
// short: it stops at its target, and a raised alarm volume takes it further.
void TestPulseMixer::fadeEndToEnd()
{
    PulseConnection connection(QString::fromUtf8(server()));
    PulseMixer pulse(connection);
    QVERIFY(pulse.open());
    RecordingMixer mixer(&pulse);
    ScheduleModel model;
    model.options.alarmVolume = 75;
    VolumeFader fader(mixer, model, nullptr, 1.0);

    fader.startFade();
    QVERIFY(waitUntilStopped(fader, 30000));
    QVERIFY(isRampRun(mixer.values, 75 * 660));
    auto volumes = settledVolume("testsink", PulseMixer::toPulseVolume(75 * 660));
    QCOMPARE(uint(volumes.at(0)), uint(PulseMixer::toPulseVolume(75 * 660)));
    const size_t written = mixer.values.size();
    QTest::qWait(50);
    QCOMPARE(mixer.values.size(), written);

    model.options.alarmVolume = 80;
    fader.alarmVolumeChanged();
    QVERIFY(fader.isTicking());
    QVERIFY(waitUntilStopped(fader, 30000));
    QVERIFY(isRampRun(mixer.values, 80 * 660));
    volumes = settledVolume("testsink", PulseMixer::toPulseVolume(80 * 660));
    QCOMPARE(uint(volumes.at(0)), uint(PulseMixer::toPulseVolume(80 * 660)));
}

// A new default output, with another number of channels, gets the values
// written once the mixer has heard of it (hence the repeated writes), on
// every channel alike; the old output keeps its own volume from then on.
void TestPulseMixer::followsTheDefaultSink()
{
    PulseConnection connection(QString::fromUtf8(server()));
    PulseMixer mixer(connection);
    QVERIFY(mixer.open());
    QVERIFY(mixer.SetVolumeValue(1000));
    QCOMPARE(uint(settledVolume("testsink", PulseMixer::toPulseVolume(1000)).at(0)),
             uint(PulseMixer::toPulseVolume(1000)));

    const QString module = pactl({QStringLiteral("load-module"), QStringLiteral("module-null-sink"),
                                  QStringLiteral("sink_name=othersink"), QStringLiteral("channels=1")});
    QVERIFY(!module.isEmpty());
    const bool otherIsDefault = setDefaultSink(QStringLiteral("othersink"));
    const auto other = writtenUntilSettled(mixer, 40000, "othersink");
    // From now on the old output is left alone.
    pactl({QStringLiteral("set-sink-volume"), QStringLiteral("testsink"), QStringLiteral("25%")});
    const auto otherAgain = writtenUntilSettled(mixer, 45000, "othersink");
    const auto oldOutput = sinkVolumes(server(), "testsink");

    // Back on the two channels of testsink, lopsided: both get the value.
    const bool testsinkIsDefault = setDefaultSink(QStringLiteral("testsink"));
    pactl(
        {QStringLiteral("set-sink-volume"), QStringLiteral("testsink"), QStringLiteral("20%"), QStringLiteral("90%")});
    const auto back = writtenUntilSettled(mixer, 30000, "testsink");
    pactl({QStringLiteral("unload-module"), module});

    QVERIFY(otherIsDefault);
    QVERIFY(testsinkIsDefault);
    QCOMPARE(other.size(), size_t(1));
    QCOMPARE(uint(other[0]), uint(PulseMixer::toPulseVolume(40000)));
    QCOMPARE(uint(otherAgain.at(0)), uint(PulseMixer::toPulseVolume(45000)));
    QCOMPARE(oldOutput, std::vector<pa_volume_t>(2, PA_VOLUME_NORM / 4));
    QCOMPARE(back, std::vector<pa_volume_t>(2, PulseMixer::toPulseVolume(30000)));
}

void TestPulseMixer::noServerFailsQuickly()
{
    PulseConnection connection(QStringLiteral("unix:/nonexistent/morrowtone/native"));
    PulseMixer mixer(connection);
    QVERIFY(!mixer.open());
    QVERIFY(!mixer.FindVolumeControl());
    QVERIFY(!mixer.SetVolumeValue(660));
}

MORROWTONE_SOUND_SERVER_TEST_MAIN(TestPulseMixer)
#include "test_pulse_mixer.moc"
