// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "find_control.h"
#include "inert_services.h"
#include "settings/settings_store.h"
#include "sound/cd_audio.h"
#include "sound/mixer.h"
#include "sound/wave_player.h"
#include "ui/main_window.h"

#include <QLocale>
#include <QMenu>
#include <QStringList>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>
#include <memory>

namespace morrowtone::test {

// Sound and mixer stand-ins that write what they are asked into one shared
// log, so a test can read the order of calls across services.
class LoggingWavePlayer final : public WavePlayer {
public:
    explicit LoggingWavePlayer(QStringList &log) : log_(log) {}
    void PlayWaveLoop(const QString &path) override { log_ << QStringLiteral("wave loop ") + path; }
    void StopWaveSound() override { log_ << QStringLiteral("wave stop"); }

private:
    QStringList &log_;
};

class LoggingCdDevice final : public CdAudioDevice {
public:
    explicit LoggingCdDevice(QStringList &log) : log_(log) {}
    std::uint32_t sendCommand(const QString &command) override
    {
        log_ << QStringLiteral("cd ") + command;
        if (atCommand)
            atCommand(command);
        return kCdAudioNoDevice;
    }
    std::function<void(const QString &)> atCommand;

private:
    QStringList &log_;
};

class LoggingMixer final : public Mixer {
public:
    explicit LoggingMixer(QStringList &log) : log_(log) {}
    bool open() override
    {
        log_ << QStringLiteral("mixer open");
        if (atOpen)
            atOpen();
        return opens;
    }
    bool FindVolumeControl() override
    {
        log_ << QStringLiteral("mixer find");
        return opens;
    }
    bool SetVolumeValue(std::uint32_t) override { return opens; }
    bool opens = true;
    std::function<void()> atOpen;

private:
    QStringList &log_;
};

// A window with every service replaced, its settings in a fresh folder and
// its clock at the test's command. tickTimer runs on a fake wall-clock timer
// that fires only when the test says so; tests also tick by hand.
struct WindowRig {
    explicit WindowRig(QDateTime now = QDateTime(QDate(2026, 12, 14), QTime(6, 30, 0))) : clock(std::move(now)) {}

    // Builds the window (not yet loaded).
    MainWindow &build()
    {
        form = std::make_unique<MainWindow>(
            model,
            WindowServices{clock, realWave ? *realWave : wave, cd, realMixer ? *realMixer : mixer, settings,
                           [this] {
                               log << QStringLiteral("probe");
                               if (atProbe)
                                   atProbe();
                               return trackCount;
                           },
                           files, links, picker, *trayInUse, autostart, *saveFailuresInUse,
                           realNotifier ? *realNotifier : notifier, realWake ? *realWake : wake, sleep, wallClock,
                           launches, targets});
        return *form;
    }

    QStringList log;
    FakeClock clock;
    LoggingWavePlayer wave{log};
    LoggingCdDevice cd{log};
    LoggingMixer mixer{log};
    QTemporaryDir dir;
    SettingsStore settings{dir.filePath("settings.txt"), QLocale()};
    RecordingFileOpener files;
    RecordingLinkOpener links;
    FakeFilePicker picker;
    RecordingNotifier notifier;
    // Real services in place of the recording ones, when set before build().
    WavePlayer *realWave = nullptr;
    Mixer *realMixer = nullptr;
    AlarmNotifier *realNotifier = nullptr;
    WakeTimer *realWake = nullptr;
    FakeWakeTimer wake;
    FakeSleepWatcher sleep;
    FakeWallClockTimer wallClock;
    FakeLaunchRequests launches;
    FakeTrayAvailability tray;
    // The tray the window sees; a test may put the real one in its place.
    TrayAvailability *trayInUse = &tray;
    FakeAutostart autostart;
    RecordingSaveFailures saveFailures;
    SaveFailureReporter *saveFailuresInUse = &saveFailures;
    LinkTargets targets{QStringLiteral("alarms@example.org"), QUrl(QStringLiteral("https://morrowtone.example.org/")),
                        QUrl(QStringLiteral("https://donate.example.org/"))};
    int trackCount = 12;
    std::function<void()> atProbe;
    ScheduleModel model;
    std::unique_ptr<MainWindow> form;
};

inline void useEnglishLocale() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

} // namespace morrowtone::test
