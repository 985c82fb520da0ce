// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_alarm_actions.h"

#include "desktop/alarm_notifier.h"
#include "desktop/file_opener.h"
#include "engine/alarm_texts.h"
#include "main_window.h"
#include "sound/cd_audio.h"
#include "sound/volume_fader.h"
#include "sound/wave_player.h"

#include <QGuiApplication>
#include <QWindow>

namespace morrowtone {

// An alarm's sound makes its output audible; a stop (a dismissal, or the
// next alarm's firing) gives back a mute lifted for it.
void WindowAlarmActions::stopCd()
{
    ControlCdAudio(cd_, 0, true);
    fader_.alarmSoundEnded();
}
void WindowAlarmActions::stopWave()
{
    wave_.StopWaveSound();
    fader_.alarmSoundEnded();
}
void WindowAlarmActions::playWaveLoop(const QString &path)
{
    fader_.alarmSoundStarting();
    wave_.PlayWaveLoop(path);
}
void WindowAlarmActions::playCdTrack(std::int16_t track)
{
    fader_.alarmSoundStarting();
    ControlCdAudio(cd_, track, false);
}
void WindowAlarmActions::openFile(const QString &path) { opener_.open(path); }
void WindowAlarmActions::startFade() { fader_.startFade(); }
void WindowAlarmActions::focusHiddenButton() { window_.focusHiddenButton(); }

void WindowAlarmActions::restoreWindow()
{
    window_.restoreWindow();
    // A Wayland compositor lets no window restore or raise itself, and Qt
    // cannot ask it to leave the minimised state; a window mapped anew comes
    // back, on top. So a shown window that the compositor keeps out of sight
    // is mapped again.
    if (QGuiApplication::platformName() == u"wayland" && window_.isVisible() && window_.windowHandle()
        && !window_.windowHandle()->isExposed()) {
        window_.hide();
        window_.show();
    }
}
void WindowAlarmActions::setForeground() { window_.setForeground(); }
void WindowAlarmActions::showWindow() { window_.show(); }
void WindowAlarmActions::removeTrayIcon() { window_.removeTrayIcon(); }
void WindowAlarmActions::startBlink() { window_.startBlink(); }
void WindowAlarmActions::stopBlink() { window_.stopBlink(); }
void WindowAlarmActions::hidePrompt() { window_.hidePrompt(); }

void WindowAlarmActions::showClockText(int dayIndex, const QString &text) { window_.showClockText(dayIndex, text); }

void WindowAlarmActions::showAlarmNotification(int dayIndex, int, const QTime &slotTime)
{
    notifier_.showAlarm(alarmNotificationBody(dayIndex, slotTime, locale_));
}

void WindowAlarmActions::closeAlarmNotification() { notifier_.closeAlarm(); }

void WindowAlarmActions::reportMissedAlarms(const QList<MissedAlarm> &missed)
{
    notifier_.showMissed(missedAlarmsBody(missed, locale_));
}

} // namespace morrowtone
