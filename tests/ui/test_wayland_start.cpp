// SPDX-License-Identifier: GPL-3.0-or-later
// The program itself on Wayland: under a headless weston it starts, rings
// at its alarm's second, shows the alarm's notification (dunst, on the
// tests' private bus), stops from the notification, and ends on SIGTERM.
#include "tests/support/program_home.h"
#include "tests/support/test_bus.h"

#include "../sound/pulse_recorder.h"
#include "../sound/signal_analysis.h"
#include "../sound/sink_volume.h"
#include "engine/day_index.h"
#include "settings/settings_store.h"
#include "sound_server_option.h"

#include <QFile>
#include <QProcess>
#include <QTest>

using namespace morrowtone;
using namespace morrowtone::test;

namespace {

constexpr float kSilent = 0.002f;

// A whole period of the built-in sound (a chime once a second), after the
// sound had time to start or stop.
audio::Samples heardNow(PulseRecorder &recorder)
{
    return audio::slice(recorder.record(1.5), 0.3, 1.5, PulseRecorder::kRate);
}

} // namespace

class TestWaylandStart : public QObject {
    Q_OBJECT
private slots:
    void startsRingsNotifiesAndEnds()
    {
        const QString busAddress = testBusAddress(QStringLiteral(MORROWTONE_TEST_NOTIFY_BUS_DIR));
        QVERIFY2(!busAddress.isEmpty(), "no test bus");
        const QString runtime = QStringLiteral(MORROWTONE_TEST_WESTON_DIR "/runtime");
        QVERIFY2(QFile::exists(runtime + QStringLiteral("/wayland-test")), "no compositor");
        Dunst dunst(busAddress);
        QCOMPARE(dunst.displayed(), 0);
        QVERIFY(resetSinkVolume(test::pulseServer()));

        // The program in a folder of its own, with its settings beside it:
        // one alarm, a few seconds from now, ringing the built-in sound.
        ProgramHome folder;
        QVERIFY(folder.isValid());
        const QString copy
            = folder.placeProgram(QStringLiteral(MORROWTONE_TEST_PROGRAM), QStringLiteral(MORROWTONE_TEST_BLANK_WAV));
        QVERIFY(!copy.isEmpty());
        const QLocale english(QLocale::English, QLocale::UnitedStates);
        const QDateTime alarm = QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch() + 6);
        ScheduleModel model;
        DaySchedule &day = model.week[dayIndexOf(alarm.date())];
        day.firstAlarmTime = alarm.time();
        day.firstAlarmOn = kChecked;
        day.playWave = kChecked;
        model.options.fadeVolume = kUnchecked;
        model.options.autoSave = kUnchecked;
        SettingsStore(folder.filePath(QStringLiteral("settings.txt")), english).SaveSettings(model);

        PulseRecorder recorder(test::pulseServer());
        QVERIFY(recorder.isRecording());
        ProgramSession session;
        session.platform = QStringLiteral("wayland");
        session.runtimeDir = runtime;
        session.waylandDisplay = QStringLiteral("wayland-test");
        session.busAddress = busAddress;
        session.pulseServer = QString::fromUtf8(test::pulseServer());
        const auto started = folder.start(copy, {}, session);
        QProcess &program = *started;
        QVERIFY(program.waitForStarted());

        // Before its second nothing sounds; then the alarm and its
        // notification.
        QTRY_COMPARE_WITH_TIMEOUT(dunst.displayed(), 1, 20000);
        QVERIFY(QDateTime::currentDateTime() >= alarm);
        QVERIFY2(audio::peak(heardNow(recorder)) > 0.1f, program.readAllStandardError().constData());
        QCOMPARE(program.state(), QProcess::Running);

        QCOMPARE(dunst.ctl({QStringLiteral("action"), QStringLiteral("0")}), QByteArray());
        QTRY_COMPARE(dunst.displayed(), 0);
        QTRY_VERIFY(audio::peak(heardNow(recorder)) < kSilent);
        QCOMPARE(dunst.latest().value("summary").toString(), QStringLiteral("Alarm"));

        program.terminate();
        QVERIFY(program.waitForFinished(10000));
        const QByteArray errors = program.readAllStandardError();
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == 0, errors.constData());
    }
};

MORROWTONE_SOUND_SERVER_TEST_MAIN(TestWaylandStart)
#include "test_wayland_start.moc"
