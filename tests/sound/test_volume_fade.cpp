// SPDX-License-Identifier: GPL-3.0-or-later
#include "recording_mixer.h"

#include "sound/volume_fade.h"
#include "sound/volume_fader.h"

#include <QtTest>

using namespace morrowtone;

class TestVolumeFade : public QObject {
    Q_OBJECT
private slots:
    void stepsWriteUpToTarget_data();
    void stepsWriteUpToTarget();
    void faderTicksToTargetThenStops();
    void faderResumesOnlyWhenRaised();
    void faderRestartsFromZero();
    void faderNeverWritesWithoutMixerOrVolume_data();
    void faderNeverWritesWithoutMixerOrVolume();
};

void TestVolumeFade::stepsWriteUpToTarget_data()
{
    // A first fade (when firstSteps > 0) at firstVolume, then the steps
    // whose writes are checked: after a new start or going on.
    QTest::addColumn<int>("firstVolume");
    QTest::addColumn<int>("firstSteps");
    QTest::addColumn<bool>("restart");
    QTest::addColumn<int>("volume");
    QTest::addColumn<bool>("available");
    QTest::addColumn<int>("steps");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::newRow("volume 75") << 0 << 0 << true << 75 << true << 6000 << 4950 << 10 << 75 * 660;
    QTest::newRow("volume 100") << 0 << 0 << true << 100 << true << 7000 << 6600 << 10 << 66000;
    QTest::newRow("volume 0") << 0 << 0 << true << 0 << true << 100 << 0 << 0 << 0;
    QTest::newRow("no mixer") << 0 << 0 << true << 75 << false << 100 << 0 << 0 << 0;
    QTest::newRow("second alarm mid-fade") << 75 << 100 << true << 75 << true << 3 << 3 << 10 << 30;
    QTest::newRow("raised after holding") << 50 << 4000 << false << 80 << true << 3000 << 1980 << 33010 << 52800;
    QTest::newRow("lowered after holding") << 50 << 4000 << false << 20 << true << 100 << 0 << 0 << 0;
    QTest::newRow("raised while climbing") << 50 << 100 << false << 80 << true << 6000 << 5180 << 1010 << 52800;
}

void TestVolumeFade::stepsWriteUpToTarget()
{
    QFETCH(int, firstVolume);
    QFETCH(int, firstSteps);
    QFETCH(bool, restart);
    QFETCH(int, volume);
    QFETCH(bool, available);
    QFETCH(int, steps);
    QFETCH(int, count);
    QFETCH(int, first);
    QFETCH(int, last);

    RecordingMixer mixer;
    VolumeFade fade(mixer);
    fade.start();
    for (int i = 0; i < firstSteps; ++i)
        fade.step(firstVolume, true);
    mixer.values.clear();
    if (restart)
        fade.start();
    for (int i = 0; i < steps; ++i)
        fade.step(volume, available);

    QCOMPARE(int(mixer.values.size()), count);
    if (count > 0)
        QVERIFY(isStepRun(mixer.values, std::uint32_t(first), std::uint32_t(last)));
}

void TestVolumeFade::faderTicksToTargetThenStops()
{
    RecordingMixer mixer;
    ScheduleModel model;
    model.options.alarmVolume = 1; // 66 steps, about a second
    VolumeFader fader(mixer, model);

    fader.startFade();
    QVERIFY(fader.isTicking());
    QTRY_VERIFY_WITH_TIMEOUT(!fader.isTicking(), 10000);
    QVERIFY(isStepRun(mixer.values, 10, 660));
    QCOMPARE(fader.fadeLevel(), 660);
    QTest::qWait(100);
    QCOMPARE(mixer.values.size(), size_t(66));
}

void TestVolumeFade::faderResumesOnlyWhenRaised()
{
    RecordingMixer mixer;
    ScheduleModel model;
    model.options.alarmVolume = 1;
    VolumeFader fader(mixer, model);

    // Before any fade a new volume starts nothing.
    fader.alarmVolumeChanged();
    QVERIFY(!fader.isTicking());

    fader.startFade();
    QTRY_VERIFY_WITH_TIMEOUT(!fader.isTicking(), 10000);
    model.options.alarmVolume = 2;
    fader.alarmVolumeChanged();
    QVERIFY(fader.isTicking());
    QTRY_VERIFY_WITH_TIMEOUT(!fader.isTicking(), 10000);
    QVERIFY(isStepRun(mixer.values, 10, 1320));

    model.options.alarmVolume = 1;
    fader.alarmVolumeChanged();
    QVERIFY(!fader.isTicking());
    QCOMPARE(fader.fadeLevel(), 1320);
}

void TestVolumeFade::faderRestartsFromZero()
{
    RecordingMixer mixer;
    ScheduleModel model;
    model.options.alarmVolume = 75;
    VolumeFader fader(mixer, model);

    fader.startFade();
    QTRY_VERIFY_WITH_TIMEOUT(mixer.values.size() >= 5, 5000);
    // "Fade Volume" going off while climbing stops nothing (only the
    // mixer's absence counts).
    model.options.fadeVolume = kUnchecked;
    const auto before = mixer.values.size();
    fader.startFade();
    QTRY_VERIFY_WITH_TIMEOUT(mixer.values.size() > before + 2, 5000);
    QCOMPARE(mixer.values[before], 10u);
    QVERIFY(isStepRun(std::vector<std::uint32_t>(mixer.values.begin() + long(before), mixer.values.end()), 10,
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
