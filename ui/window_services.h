// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/alarm_notifier.h"
#include "desktop/autostart.h"
#include "desktop/file_opener.h"
#include "desktop/file_picker.h"
#include "desktop/launch_requests.h"
#include "desktop/links.h"
#include "desktop/save_failure_reporter.h"
#include "desktop/sleep_watcher.h"
#include "desktop/tray_availability.h"
#include "desktop/wake_timer.h"
#include "desktop/wall_clock_timer.h"
#include "engine/clock.h"
#include "settings/settings_store.h"
#include "sound/cd_audio.h"
#include "sound/mixer.h"
#include "sound/wave_player.h"

#include <functional>

namespace morrowtone {

// Everything the window reaches outside itself, handed in at construction so
// tests can put inert or recording stand-ins in place.
struct WindowServices {
    const Clock &clock;
    WavePlayer &wavePlayer;
    CdAudioDevice &cdAudio;
    Mixer &mixer;
    SettingsStore &settings;
    // Finds an audio disc and returns its track count (0: none).
    std::function<int()> probeCdTracks;
    FileOpener &fileOpener;
    LinkOpener &linkOpener;
    FilePicker &filePicker;
    // Whether there is a system tray to minimise into, and when that changes.
    TrayAvailability &tray;
    // "Start at Login" in the tray menu.
    AutostartSetting &autostart;
    // A save that failed, told to the user.
    SaveFailureReporter &saveFailures;
    // The desktop notifications of alarms, with their Stop and Snooze.
    AlarmNotifier &notifier;
    // Wakes the computer from sleep for the next alarm.
    WakeTimer &wakeTimer;
    // Tells when the system resumed from sleep.
    SleepWatcher &sleepWatcher;
    // Wakes the program at a second of the wall clock, and tells when the
    // wall clock is set (tickTimer runs on it).
    WallClockTimer &wallClock;
    // Launches that reach the running copy: a later start, the desktop's
    // Activate and the desktop entry's actions.
    LaunchRequests &launches;
    LinkTargets links = configuredLinkTargets();
};

} // namespace morrowtone
