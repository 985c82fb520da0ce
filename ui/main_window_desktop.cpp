// SPDX-License-Identifier: GPL-3.0-or-later
// The window's part in the desktop's services: the notification's actions,
// the next alarm in the tray's tooltip and on the wake timer, resuming from
// sleep, and launches that reach the running copy.

#include "main_window.h"

#include "desktop/alarm_notifier.h"
#include "desktop/sleep_watcher.h"
#include "desktop/window_activation.h"
#include "next_alarm_tracker.h"
#include "tick_timer.h"

namespace morrowtone {

void MainWindow::connectDesktopServices()
{
    tracker_ = new NextAlarmTracker(
        *engine_, services_.clock, services_.wakeTimer, [this](const QString &text) { showTrayToolTip(text); }, locale_,
        this);
    connect(this, &MainWindow::alarmTimesEdited, tracker_, &NextAlarmTracker::refresh);

    connect(&services_.notifier, &AlarmNotifier::stopRequested, this, [this] {
        if (!unloaded_)
            engine_->stopFromNotification();
    });
    connect(&services_.notifier, &AlarmNotifier::closedByUser, this, [this] {
        if (!unloaded_)
            engine_->notificationClosedByUser();
    });
    connect(&services_.notifier, &AlarmNotifier::snoozeRequested, this, [this] {
        if (unloaded_)
            return;
        engine_->snooze();
        tracker_->refresh();
        tickTimer->arm();
    });
    connect(&services_.sleepWatcher, &SleepWatcher::resumed, this, &MainWindow::resumedFromSleep);
    connect(&services_.launches, &LaunchRequests::requested, this, &MainWindow::takeLaunch);
}

void MainWindow::takeLaunch(LaunchAction action, const LaunchToken &token)
{
    if (unloaded_) {
        endLaunchFeedback(token);
        return;
    }
    // The desktop entry's actions act only while an alarm rings (the window
    // is forward already); otherwise they bring the window forward as a
    // start does.
    if (action != LaunchAction::ShowWindow && engine_->hasUndismissedAlarm()) {
        if (action == LaunchAction::StopAlarm) {
            engine_->stopFromNotification();
        } else {
            engine_->snooze();
            tracker_->refresh();
            tickTimer->arm();
        }
        endLaunchFeedback(token);
        return;
    }
    restoreFromTray();
    bringWindowForward(windowHandle(), token);
}

void MainWindow::resumedFromSleep()
{
    if (unloaded_)
        return;
    // What fell due while asleep, now rather than at the next tick.
    tick();
    tracker_->resumed();
}

} // namespace morrowtone
