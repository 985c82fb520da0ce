// SPDX-License-Identifier: GPL-3.0-or-later
#include "disc_image.h"
#include "pulse_recorder.h"
#include "signal_analysis.h"
#include "sound_server_option.h"

#include "cd/cdio_audio_device.h"
#include "sound/cd_audio.h"
#include "sound/pulse_connection.h"

#include <QTemporaryDir>
#include <QTest>

using namespace morrowtone;

namespace {

constexpr int kRate = PulseRecorder::kRate;
constexpr float kSilent = 0.002f;
constexpr double kTones[] = {440, 660, 990};

// Which of the disc's tones sounds in a recording that starts with the
// sound (recordAfter(&audio::sounding, ...)), judged on 0.8 s from half a
// second after the sound begins (past whatever an earlier play left in the
// stream); 0 when nothing clear sounds.
int trackHeard(const audio::Samples &recording)
{
    std::size_t onset = 0;
    while (onset < recording.size() && std::abs(recording[onset]) < 0.05f)
        ++onset;
    const double from = double(onset) / kRate + 0.5;
    const audio::Samples heard = audio::slice(recording, from, from + 0.8, kRate);
    if (heard.size() < std::size_t(kRate / 2) || audio::rms(heard) < 0.1)
        return 0;
    int loudest = 0;
    double powers[3];
    for (int i = 0; i < 3; ++i) {
        powers[i] = audio::tonePower(heard, kTones[i], kRate);
        if (powers[i] > powers[loudest])
            loudest = i;
    }
    for (int i = 0; i < 3; ++i) {
        if (i != loudest && powers[i] * 100 > powers[loudest])
            return 0;
    }
    return loudest + 1;
}

// The sound stops: half a second without any comes (how soon does not
// count: it varies with the load on the machine).
bool fallsSilent(PulseRecorder &recorder)
{
    return recorder.comesWithin([](const audio::Samples &s) { return audio::peak(s) < kSilent; }, 0.5);
}

} // namespace

class TestCdPlaybackPulse : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString image_;

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        // Three tracks of three seconds, each a tone of its own.
        image_ = writeDiscImage(dir_.path(), QStringLiteral("disc"),
                                {{225, kTones[0]}, {225, kTones[1]}, {225, kTones[2]}})
                     .cuePath;
    }

    // "Track To Play: 2" is heard as track 2, stopping silences it, and a
    // second play right after the first plays the track it names.
    void playsTheTrackAndStops()
    {
        PulseRecorder recorder(test::pulseServer());
        QVERIFY(recorder.isRecording());
        PulseConnection connection(QString::fromUtf8(test::pulseServer()));
        CdioAudioDevice device(connection, image_);

        QCOMPARE(ControlCdAudio(device, 2, false), 0u);
        QCOMPARE(trackHeard(recorder.recordAfter(&audio::sounding, 0, 2.5)), 2);

        QCOMPARE(ControlCdAudio(device, 0, true), 0u);
        QVERIFY2(fallsSilent(recorder), "still playing after the stop");

        QCOMPARE(ControlCdAudio(device, 1, false), 0u);
        QCOMPARE(ControlCdAudio(device, 3, false), 0u);
        QCOMPARE(trackHeard(recorder.recordAfter(&audio::sounding, 0, 2.5)), 3);

        QCOMPARE(ControlCdAudio(device, 0, true), 0u);
        QVERIFY(fallsSilent(recorder));
    }

    // A track the disc does not have plays from the first track.
    void unknownTrackPlaysFromTheFirst()
    {
        PulseRecorder recorder(test::pulseServer());
        QVERIFY(recorder.isRecording());
        PulseConnection connection(QString::fromUtf8(test::pulseServer()));
        CdioAudioDevice device(connection, image_);

        QCOMPARE(ControlCdAudio(device, 12, false), 0u);
        QCOMPARE(trackHeard(recorder.recordAfter(&audio::sounding, 0, 2.5)), 1);
        QCOMPARE(ControlCdAudio(device, 0, true), 0u);
    }
};

MORROWTONE_SOUND_SERVER_TEST_MAIN(TestCdPlaybackPulse)
#include "test_cd_playback_pulse.moc"
