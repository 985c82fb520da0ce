// SPDX-License-Identifier: GPL-3.0-or-later
// The window's part in the desktop's services: the notification's actions,
// the next alarm in the tray's tooltip and on the wake timer, and resuming
// from sleep.

#include "main_window.h"

#include "desktop/alarm_notifier.h"
#include "desktop/sleep_watcher.h"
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
