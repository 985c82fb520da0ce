// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one alarm tick that matches nothing: seven clock labels and the
// fourteen slot tests for the one new second. Run: build/bin/bench_tick
#include "engine/alarm_engine.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace morrowtone;

namespace {

class SteppingClock final : public Clock {
public:
    QDateTime now() const override { return now_; }
    void advance() { now_ = now_.addMSecs(500); }

private:
    QDateTime now_{QDate(2026, 12, 7), QTime(6, 0, 0, 3)};
};

class NoActions final : public AlarmActions {
public:
    void stopCd() override {}
    void stopWave() override {}
    void playWaveLoop(const QString &) override {}
    void playCdTrack(std::int16_t) override {}
    void openFile(const QString &) override {}
    void startFade() override {}
    void focusHiddenButton() override {}
    void restoreWindow() override {}
    void setForeground() override {}
    void showWindow() override {}
    void removeTrayIcon() override {}
    void startBlink() override {}
    void stopBlink() override {}
    void hidePrompt() override {}
    void showClockText(int, const QString &text) override { lastLength += text.size(); }
    void showAlarmNotification(int, int, const QTime &) override {}
    void closeAlarmNotification() override {}
    void reportMissedAlarms(const QList<MissedAlarm> &) override {}
    qsizetype lastLength = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    ScheduleModel model;
    for (int d = 0; d < 7; ++d) {
        model.week[d].firstAlarmOn = kChecked;
        model.week[d].secondAlarmOn = kChecked;
    }
    SteppingClock clock;
    NoActions actions;
    AlarmEngine engine(model, clock, actions, QLocale(QLocale::English, QLocale::UnitedStates));

    constexpr int kRounds = 21;
    constexpr int kTicksPerRound = 2000; // 1000 s of clock time, no match
    std::vector<double> perTickNs;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kTicksPerRound; ++i) {
            clock.advance();
            engine.tick();
        }
        perTickNs.push_back(double(timer.nsecsElapsed()) / kTicksPerRound);
    }
    std::sort(perTickNs.begin(), perTickNs.end());
    std::printf("one tick without a match: median %.1f us, min %.1f us, max %.1f us (%d rounds of %d ticks)\n",
                perTickNs[kRounds / 2] / 1000, perTickNs.front() / 1000, perTickNs.back() / 1000, kRounds,
                kTicksPerRound);
    return actions.lastLength > 0 ? 0 : 1;
}
