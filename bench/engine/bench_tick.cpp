// SPDX-License-Identifier: GPL-3.0-or-later
// Cost of one alarm tick that matches nothing (seven clock labels and the
// fourteen slot tests for the one new second), of the tick that ends hours
// in the tray (five minutes of catch-up and the missed-alarm search before
// them), of finding the next alarm
// with all fourteen slots armed, and of the missed-alarm search over a
// week-long gap. Run: build/bin/bench_tick
#include "engine/alarm_engine.h"
#include "engine/missed_alarms.h"
#include "engine/next_alarm.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

using namespace morrowtone;

namespace {

class SteppingClock final : public Clock {
public:
    QDateTime now() const override { return now_; }
    void advance(qint64 ms = 500) { now_ = now_.addMSecs(ms); }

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

struct Figures {
    double median, min, max; // microseconds per call
};

// Runs `call` kRounds times kCalls times and reports per-call figures.
Figures measure(int calls, const std::function<void(int)> &call)
{
    constexpr int kRounds = 21;
    std::vector<double> perCallNs;
    for (int r = 0; r < kRounds; ++r) {
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < calls; ++i)
            call(i);
        perCallNs.push_back(double(timer.nsecsElapsed()) / calls);
    }
    std::sort(perCallNs.begin(), perCallNs.end());
    return {perCallNs[kRounds / 2] / 1000, perCallNs.front() / 1000, perCallNs.back() / 1000};
}

void print(const char *what, const Figures &f)
{
    std::printf("%s: median %.1f us, min %.1f us, max %.1f us\n", what, f.median, f.min, f.max);
}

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

    // 1000 s of clock time a round, no match.
    print("one tick without a match", measure(2000, [&](int) {
              clock.advance();
              engine.tick();
          }));

    // The window slept in the tray for hours and wakes at an alarm's second:
    // the tick examines the five minutes of catch-up (the alarm's second
    // last) and searches the hours before them for missed alarms.
    {
        ScheduleModel oneAlarm; // the defaults: weekdays at 7:00:00 and 7:15:00
        SteppingClock sleeper;
        AlarmEngine tray(oneAlarm, sleeper, actions, QLocale(QLocale::English, QLocale::UnitedStates));
        print("the tick at an alarm after 8 hours in the tray", measure(20, [&](int) {
                  sleeper.advance(8 * 3600 * 1000);
                  tray.tick();
              }));
    }

    // Each call from another second of the week, so no day is favoured.
    std::int64_t found = 0;
    const QDateTime start(QDate(2026, 12, 7), QTime(6, 0, 0, 3));
    const QTimeZone berlin("Europe/Berlin");
    print("next alarm, 14 slots armed, local time",
          measure(2000, [&](int i) { found += nextAlarm(model, start.addSecs(i * 301))->epochSecond; }));
    print("next alarm, 14 slots armed, Europe/Berlin", measure(2000, [&](int i) {
              found += nextAlarm(model, start.addSecs(i * 301).toTimeZone(berlin))->epochSecond;
          }));
    const std::int64_t weekAgo = start.toSecsSinceEpoch() - 7 * 24 * 3600;
    print("missed alarms over a week, 14 slots armed", measure(200, [&](int i) {
              found += missedAlarms(model, weekAgo + i * 301, start.toSecsSinceEpoch() + i * 301, start).size();
          }));
    if (found == 0)
        return 1;
    return actions.lastLength > 0 ? 0 : 1;
}
