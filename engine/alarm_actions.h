// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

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
};

} // namespace morrowtone
