// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "missed_alarms.h"

#include <QList>
#include <QString>
#include <QTime>

#include <cstdint>

namespace morrowtone {

// What a firing alarm and its dismissal do to the rest of the program. The
// engine calls these in a fixed order and relies on no result: every call
// returns at once and a failure inside one never stops the next.
class AlarmActions {
public:
    virtual ~AlarmActions() = default;

    // Sound (stop the CD, stop the wave, loop a wave, play a CD track).
    virtual void stopCd() = 0;
    virtual void stopWave() = 0;
    // An empty path, or a file that cannot be played, loops the built-in
    // alarm sound.
    virtual void playWaveLoop(const QString &path) = 0;
    virtual void playCdTrack(std::int16_t track) = 0;
    // Opens a file with the desktop (or starts it, if it is a program).
    virtual void openFile(const QString &path) = 0;
    // Volume fade from near silence up to the alarm volume.
    virtual void startFade() = 0;
    // Window: focus the hidden button, restore, raise, show, drop the tray icon.
    virtual void focusHiddenButton() = 0;
    virtual void restoreWindow() = 0;
    virtual void setForeground() = 0;
    virtual void showWindow() = 0;
    virtual void removeTrayIcon() = 0;
    // The "Press A Key" prompt.
    virtual void startBlink() = 0;
    virtual void stopBlink() = 0;
    virtual void hidePrompt() = 0;
    // The clock line of one day's tab.
    virtual void showClockText(int dayIndex, const QString &text) = 0;
    // The desktop notification of a firing: the last step of every firing,
    // after everything that makes a sound. dayIndex and slot name the slot
    // (for a snoozed firing, the slot that was snoozed), slotTime its time.
    // A later firing replaces the notification.
    virtual void showAlarmNotification(int dayIndex, int slot, const QTime &slotTime) = 0;
    // Closes that notification, if one is shown: the last step of every
    // dismissal.
    virtual void closeAlarmNotification() = 0;
    // Alarms that fell in seconds the tick dropped (the machine slept, the
    // clock jumped forward), oldest first: at most one call per tick, after
    // its firings, and never with an empty list.
    virtual void reportMissedAlarms(const QList<MissedAlarm> &missed) = 0;
};

} // namespace morrowtone
