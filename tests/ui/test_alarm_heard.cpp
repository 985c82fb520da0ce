// SPDX-License-Identifier: GPL-3.0-or-later
// An alarm is heard whatever the output's mute and level or the sound
// server's memory say: the window rings Monday's alarm through the real wave
// player and mixer, and the test sink's monitor carries the sound; after the
// dismissal the output's mute is back where the user had it.
#include "alarm_stream_memory.h"
#include "find_control.h"
#include "pulse_recorder.h"
#include "signal_analysis.h"
#include "sink_volume.h"
#include "sound_server_option.h"
#include "wave_files.h"
#include "window_rig.h"

#include "sound/pulse_connection.h"
#include "sound/pulse_mixer.h"
#include "sound/pulse_wave_player.h"
#include "sound/volume_fade.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

constexpr int kRate = PulseRecorder::kRate;
const QDate kMonday(2026, 12, 14);

const char *server() { return test::pulseServer(); }

QString pactl(const QStringList &args)
{
    QProcess process;
    process.start(QStringLiteral("pactl"), QStringList{QStringLiteral("-s"), QString::fromUtf8(server())} + args);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

bool isPulseAudio() { return pactl({QStringLiteral("info")}).contains(QStringLiteral("Server Name: pulseaudio")); }

// Seconds from frame `mark` to the first sample whose size reaches `level`,
// looked for within `patience` seconds; -1 when none comes.
double heardAfter(PulseRecorder &recorder, qint64 mark, float level, double patience)
{
    const qint64 step = kRate / 20;
    for (qint64 at = mark; at < mark + qint64(patience * kRate); at += step) {
        const audio::Samples s = recorder.take(at, step);
        for (std::size_t i = 0; i < s.size(); ++i) {
            if (std::abs(s[i]) >= level)
                return double(at - mark + qint64(i)) / kRate;
        }
        if (qint64(s.size()) < step)
            return -1;
    }
    return -1;
}

bool sinkMutedBecomes(bool muted)
{
    return QTest::qWaitFor([&] { return sinkMuted(server()) == muted; }, 5000);
}

} // namespace

class TestAlarmHeard : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        useEnglishLocale();
        QVERIFY(writeToneFile(dir_.filePath(QStringLiteral("tone.wav")), SF_FORMAT_WAV | SF_FORMAT_PCM_16, kRate, 2,
                              440, 2.0));
    }

    // Every row starts from an output at full volume, unmuted, and no level
    // remembered for alarms; and leaves them so for the tests that follow.
    void init() { QVERIFY(resetOutput()); }
    void cleanup()
    {
        if (!streamRestoreModule_.isEmpty()) {
            pactl({QStringLiteral("unload-module"), streamRestoreModule_});
            streamRestoreModule_.clear();
        }
        QVERIFY(resetOutput());
    }

    // `output`: how the user left things ("muted", "at 0 %", "alarms
    // remembered at 0 % and muted": a mixer turned a ringing alarm's stream
    // down, "muted, then muted and unmuted while ringing"). The sound is
    // heard (a peak of at least `level`) within `within` seconds of the
    // alarm's second: with "Fade Volume" on, within the fade's course (at
    // the alarm volume 75, 77 s; a tone at half of full scale reaches
    // 0.001 after about 13 s of it).
    void heard_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<bool>("fade");
        QTest::addColumn<double>("within");
        QTest::addColumn<float>("level");
        QTest::addColumn<bool>("mutedAfter");
        QTest::newRow("muted, fade off") << "muted" << false << 1.0 << 0.05f << true;
        QTest::newRow("muted, fade on") << "muted" << true << 77.4 << 0.001f << true;
        QTest::newRow("at 0 %, fade off") << "at 0 %" << false << 1.0 << 0.05f << false;
        QTest::newRow("alarm streams remembered at 0 % and muted") << "remembered" << false << 1.0 << 0.05f << false;
        QTest::newRow("muted, the mute changed by hand while ringing")
            << "muted, changed while ringing" << false << 1.0 << 0.05f << false;
    }
    void heard()
    {
        QFETCH(QString, output);
        QFETCH(bool, fade);
        QFETCH(double, within);
        QFETCH(float, level);
        QFETCH(bool, mutedAfter);

        if (output.startsWith(u"muted")) {
            QVERIFY(setSinkMuted(server(), true));
            QVERIFY(sinkMutedBecomes(true));
        } else if (output == u"at 0 %") {
            pactl({QStringLiteral("set-sink-volume"), QStringLiteral("testsink"), QStringLiteral("0%")});
            QVERIFY(
                QTest::qWaitFor([] { return sinkVolumes(server(), "testsink") == std::vector<pa_volume_t>(2, 0); }));
        } else if (output == u"remembered") {
            if (isPulseAudio()) {
                // The fixture's PulseAudio remembers nothing; this row loads
                // the module that does, for itself only.
                streamRestoreModule_ = pactl({QStringLiteral("load-module"), QStringLiteral("module-stream-restore")});
                QVERIFY(!streamRestoreModule_.isEmpty());
            }
            QVERIFY(rememberAlarmStreamLevel(server(), StreamLevel{0, true}));
        }

        PulseRecorder recorder(server());
        QVERIFY(QTest::qWaitFor([&] { return recorder.isRecording(); }));
        PulseConnection connection{QString::fromUtf8(server())};
        PulseWavePlayer wave{connection, QCoreApplication::applicationDirPath()};
        PulseMixer mixer{connection};
        WindowRig window(QDateTime(kMonday, QTime(6, 59, 59)));
        window.realWave = &wave;
        window.realMixer = &mixer;
        MainWindow &form = window.build();
        form.load();
        for (int d = 0; d < kDaysPerWeek; ++d) {
            control<QCheckBox>(form, "firstAlarmOnBox", d)->setChecked(d == 0);
            control<QCheckBox>(form, "secondAlarmOnBox", d)->setChecked(false);
        }
        control<QCheckBox>(form, "playWaveBox", 0)->setChecked(true);
        control<QLineEdit>(form, "waveFileEdit", 0)->setText(dir_.filePath(QStringLiteral("tone.wav")));
        control<QCheckBox>(form, "fadeVolumeBox")->setChecked(fade);
        form.show();
        form.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        window.clock.set(QDateTime(kMonday, QTime(7, 0, 0)));
        const qint64 alarmSecond = recorder.frames();
        form.tick();
        QVERIFY(form.engine().isRinging());
        const double after = heardAfter(recorder, alarmSecond, level, within);
        QVERIFY2(after >= 0, qPrintable(QStringLiteral("nothing heard within %1 s").arg(within)));

        if (output == u"at 0 %") {
            const pa_volume_t raised = PulseMixer::toPulseVolume(VolumeFade::target(75));
            QVERIFY(QTest::qWaitFor([&] { return sinkVolumes(server(), "testsink").at(0) == raised; }));
        }
        if (output == u"muted, changed while ringing") {
            QVERIFY(sinkMutedBecomes(false));
            QVERIFY(setSinkMuted(server(), true));
            QVERIFY(sinkMutedBecomes(true));
            QVERIFY(setSinkMuted(server(), false));
            QVERIFY(sinkMutedBecomes(false));
        }

        const std::vector<pa_volume_t> volumeBefore = sinkVolumes(server(), "testsink");
        QTest::keyClick(form.windowHandle(), Qt::Key_Space);
        QVERIFY(!form.engine().isRinging());
        QVERIFY(sinkMutedBecomes(mutedAfter));
        // Nothing else comes back a moment later, and the level stays.
        QTest::qWait(300);
        QCOMPARE(sinkMuted(server()), std::optional<bool>(mutedAfter));
        if (!fade)
            QCOMPARE(sinkVolumes(server(), "testsink"), volumeBefore);
    }

private:
    bool resetOutput()
    {
        return resetSinkVolume(server()) && setSinkMuted(server(), false) && sinkMutedBecomes(false)
            && (levelOfNewAlarmStream(server()) == StreamLevel{} || rememberAlarmStreamLevel(server(), StreamLevel{}));
    }

    QTemporaryDir dir_;
    QString streamRestoreModule_;
};

MORROWTONE_SOUND_SERVER_TEST_GUI_MAIN(TestAlarmHeard)
#include "test_alarm_heard.moc"
