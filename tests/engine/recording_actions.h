// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/alarm_actions.h"

#include <QStringList>

namespace morrowtone::test {

// Logs every action as a short line ("playWaveLoop /a.wav"); clock labels go
// to their own list so they do not clutter the sequence, and each report of
// missed alarms is kept whole beside its line.
class RecordingActions final : public AlarmActions {
public:
    // Each action except showClockText appends one line here in call order; tests compare it whole
    // or count exact lines in it.
    QStringList log;
    // Sized for the seven dayIndex values 0 to 6, so showClockText overwrites a day's entry in
    // place and only each day's latest label remains.
    QStringList clockTexts{7};
    // One entry per reportMissedAlarms call, in call order, so the nth entry belongs to the nth
    // "reportMissedAlarms" line in log.
    QList<QList<MissedAlarm>> missedReports;

    void stopCd() override { log << QStringLiteral("stopCd"); }
    void stopWave() override { log << QStringLiteral("stopWave"); }
    void playWaveLoop(const QString &path) override { log << QStringLiteral("playWaveLoop ") + path; }
    void playCdTrack(std::int16_t track) override { log << QStringLiteral("playCdTrack %1").arg(track); }
    void openFile(const QString &path) override { log << QStringLiteral("openFile ") + path; }
    void startFade() override { log << QStringLiteral("startFade"); }
    void focusHiddenButton() override { log << QStringLiteral("focusHiddenButton"); }
    void restoreWindow() override { log << QStringLiteral("restoreWindow"); }
    void setForeground() override { log << QStringLiteral("setForeground"); }
    void showWindow() override { log << QStringLiteral("showWindow"); }
    void removeTrayIcon() override { log << QStringLiteral("removeTrayIcon"); }
    void startBlink() override { log << QStringLiteral("startBlink"); }
    void stopBlink() override { log << QStringLiteral("stopBlink"); }
    void hidePrompt() override { log << QStringLiteral("hidePrompt"); }
    void showClockText(int dayIndex, const QString &text) override { clockTexts[dayIndex] = text; }
    // The slot time is logged to the second as HH:mm:ss, so a 07:00:00 slot on day 0, slot 0 logs
    // "showAlarmNotification 0 0 07:00:00".
    void showAlarmNotification(int dayIndex, int slot, const QTime &slotTime) override
    {
        log << QStringLiteral("showAlarmNotification %1 %2 %3")
                   .arg(dayIndex)
                   .arg(slot)
                   .arg(slotTime.toString("HH:mm:ss"));
    }
    void closeAlarmNotification() override { log << QStringLiteral("closeAlarmNotification"); }
    // Only the list's size goes into the log line; the alarms themselves are kept whole in
    // missedReports.
    void reportMissedAlarms(const QList<MissedAlarm> &missed) override
    {
        log << QStringLiteral("reportMissedAlarms %1").arg(missed.size());
        missedReports << missed;
    }

    // Counts exact matches of whole lines, so an entry with an argument must be given in full,
    // such as "openFile /x" or "playWaveLoop " for an empty path.
    int count(const QString &entry) const { return static_cast<int>(log.count(entry)); }
};

} // namespace morrowtone::test
