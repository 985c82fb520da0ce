// SPDX-License-Identifier: GPL-3.0-or-later
#include "pulse_recorder.h"
#include "signal_analysis.h"
#include "sink_volume.h"
#include "sound_server_option.h"
#include "tone_source.h"

#include "sound/pulse_connection.h"
#include "sound/pulse_playback.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QtTest>

using namespace morrowtone;

namespace {
constexpr int kRate = PulseRecorder::kRate;
constexpr float kSilent = 0.002f;
const morrowtone::PcmFormat kStereo44{44100, 2};

// How many playback streams the test server holds; -1 when it cannot say.
int serverStreamCount()
{
    QProcess pactl;
    pactl.start(QStringLiteral("pactl"),
                {QStringLiteral("-s"), QString::fromUtf8(test::pulseServer()), QStringLiteral("list"),
                 QStringLiteral("short"), QStringLiteral("sink-inputs")});
    if (!pactl.waitForFinished(5000) || pactl.exitCode() != 0)
        return -1;
    return int(pactl.readAllStandardOutput().count('\n'));
}

// Whether the server's count of playback streams comes to `expected` and
// stays there for ten looks in a row. A stream dropped while the server was
// still setting it up comes up for a moment before it is ended, so the count
// may pass through `expected` on its way.
bool streamCountSettlesAt(int expected)
{
    int inARow = 0;
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 15000) {
        inARow = serverStreamCount() == expected ? inARow + 1 : 0;
        if (inARow == 10)
            return true;
        QTest::qWait(50);
    }
    qWarning("the server holds %d playback streams, not %d", serverStreamCount(), expected);
    return false;
}
} // namespace

class TestPulsePlayback : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(resetSinkVolume(test::pulseServer())); }
    void playsReplacesAndStops();
    void finiteSourceEndsByItself();
    void stopBeforeServerAnswersLeavesNoStream();
    void destroyedWhilePlayingOut();
    void noServerReturnsAtOnce();
};

// One stream: a tone is heard, a second play() replaces it, stop() ends it.
void TestPulsePlayback::playsReplacesAndStops()
{
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulsePlayback playback(connection);

    // Each change is judged from when it is heard: how soon the server
    // starts or stops a stream is not the point here.
    playback.play(std::make_unique<ToneSource>(500, kStereo44));
    auto heard = recorder.recordAfter(&audio::sounding, 0.2, 0.5);
    QVERIFY(audio::rms(heard) > 0.2);
    QVERIFY(std::abs(audio::zeroCrossingFrequency(heard, kRate) - 500) < 15);

    playback.play(std::make_unique<ToneSource>(1500, PcmFormat{22050, 1}));
    heard = recorder.recordAfter(
        [](const audio::Samples &s) { return audio::tonePower(s, 1500, kRate) > 10 * audio::tonePower(s, 500, kRate); },
        0.2, 0.5);
    QVERIFY(std::abs(audio::zeroCrossingFrequency(heard, kRate) - 1500) < 30);
    QVERIFY(audio::tonePower(heard, 500, kRate) < audio::tonePower(heard, 1500, kRate) / 100);

    playback.stop();
    QVERIFY2(recorder.comesWithin([](const audio::Samples &s) { return audio::peak(s) < kSilent; }, 0.5),
             "still playing after stop()");
}

// A source that ends (read() returns 0) is played to its end and no further.
void TestPulsePlayback::finiteSourceEndsByItself()
{
    PulseRecorder recorder(test::pulseServer());
    QVERIFY(recorder.isRecording());
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    PulsePlayback playback(connection);

    playback.play(std::make_unique<ToneSource>(800, kStereo44, 44100 * 3 / 10)); // 0.3 s
    // From just before the sound begins.
    const auto heard = recorder.recordAfter(&audio::sounding, 0, 1.5);
    const float level = 0.1f;
    qint64 loud = 0;
    for (float v : heard)
        loud += std::abs(v) > level ? 1 : 0;
    // A sine at half scale stays above 0.1 for 87 % of the time.
    const double seconds = double(loud) / (0.87 * kRate);
    QVERIFY2(seconds > 0.25 && seconds < 0.35, qPrintable(QString::number(seconds)));
    QVERIFY(audio::peak(audio::slice(heard, 1.2, 1.5, kRate)) < kSilent);
}

// A sound replaced or stopped while its stream is still being set up on the
// server leaves no stream behind there.
void TestPulsePlayback::stopBeforeServerAnswersLeavesNoStream()
{
    QCOMPARE(serverStreamCount(), 0);
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    QVERIFY(connection.waitUntilConnected(std::chrono::milliseconds(2000)));
    PulsePlayback playback(connection);
    for (int i = 0; i < 3; ++i) {
        // Queued together: the stop runs right after the stream is asked for.
        playback.play(std::make_unique<ToneSource>(500, kStereo44));
        playback.stop();
    }
    playback.play(std::make_unique<ToneSource>(500, kStereo44));
    playback.play(std::make_unique<ToneSource>(700, kStereo44));
    QVERIFY(streamCountSettlesAt(1));
    playback.stop();
    QVERIFY(streamCountSettlesAt(0));
}

// A player that goes while its short sound is still playing out (the server
// has yet to answer the drain) leaves nothing behind that could call it
// later: under the address sanitizer, an answer reaching the player after it
// is gone fails this test.
void TestPulsePlayback::destroyedWhilePlayingOut()
{
    PulseConnection connection(QString::fromUtf8(test::pulseServer()));
    QVERIFY(connection.waitUntilConnected(std::chrono::milliseconds(2000)));
    for (int delayMs : {20, 60, 150}) {
        {
            PulsePlayback playback(connection);
            playback.play(std::make_unique<ToneSource>(500, kStereo44, 44100 / 20)); // 50 ms
            QTest::qWait(delayMs);
        }
        // The server's answers to the drain and the disconnection come now.
        QTest::qWait(300);
    }
    QVERIFY(streamCountSettlesAt(0));
}

// Without a server every call returns at once and nothing breaks.
void TestPulsePlayback::noServerReturnsAtOnce()
{
    QElapsedTimer timer;
    timer.start();
    {
        PulseConnection connection(QStringLiteral("unix:/nonexistent/morrowtone/native"));
        PulsePlayback playback(connection);
        playback.play(std::make_unique<ToneSource>(500, kStereo44));
        playback.stop();
        playback.play(std::make_unique<ToneSource>(500, kStereo44));
        QVERIFY(!connection.isReady());
        QVERIFY(!connection.waitUntilConnected(std::chrono::milliseconds(2000)));
    }
    // Reaching here (the connection shut down with work still queued) is the
    // point; the bound only catches a hang.
    QVERIFY(timer.elapsed() < 10000);
}

MORROWTONE_SOUND_SERVER_TEST_MAIN(TestPulsePlayback)
#include "test_pulse_playback.moc"
