// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/alarm_actions.h"

#include <QLocale>

namespace morrowtone {

class AlarmNotifier;
class CdAudioDevice;
class FileOpener;
class MainWindow;
class VolumeFader;
class WavePlayer;

// What a firing alarm and its dismissal do, carried out on the window and
// its sound, file and notification services. The notifications' texts are
// written in `locale`.
class WindowAlarmActions final : public AlarmActions {
public:
    // Every service is held by reference, so each must outlive this object; only the locale is
    // taken as a copy of its own.
    WindowAlarmActions(MainWindow &window, WavePlayer &wave, CdAudioDevice &cd, FileOpener &opener, VolumeFader &fader,
                       AlarmNotifier &notifier, QLocale locale)
        : window_(window), wave_(wave), cd_(cd), opener_(opener), fader_(fader), notifier_(notifier),
          locale_(std::move(locale))
    {}

    // stopCd and stopWave also end the fader's alarm sound; playWaveLoop and playCdTrack start it
    // before the sound begins.
    void stopCd() override;
    void stopWave() override;
    void playWaveLoop(const QString &path) override;
    void playCdTrack(std::int16_t track) override;
    void openFile(const QString &path) override;
    void startFade() override;
    void focusHiddenButton() override;
    void restoreWindow() override;
    void setForeground() override;
    void showWindow() override;
    void removeTrayIcon() override;
    void startBlink() override;
    void stopBlink() override;
    void hidePrompt() override;
    void showClockText(int dayIndex, const QString &text) override;
    // The slot index goes unused; the notification text is built from the day index and the slot's
    // time alone.
    void showAlarmNotification(int dayIndex, int slot, const QTime &slotTime) override;
    void closeAlarmNotification() override;
    // The missed alarms are shown together in one notification, whose text is written in locale_.
    void reportMissedAlarms(const QList<MissedAlarm> &missed) override;

private:
    MainWindow &window_;
    WavePlayer &wave_;
    CdAudioDevice &cd_;
    FileOpener &opener_;
    VolumeFader &fader_;
    AlarmNotifier &notifier_;
    QLocale locale_;
};

} // namespace morrowtone
