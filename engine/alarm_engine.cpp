// SPDX-License-Identifier: GPL-3.0-or-later
#include "alarm_engine.h"

#include "cd_track.h"
#include "day_index.h"
#include "time_text.h"

#include <algorithm>

namespace morrowtone {

namespace {

const QTime &slotTime(const DaySchedule &day, int slot)
{
    return slot == 0 ? day.firstAlarmTime : day.secondAlarmTime;
}

CheckValue slotArmed(const DaySchedule &day, int slot)
{
    return slot == 0 ? day.firstAlarmOn : day.secondAlarmOn;
}

} // namespace

AlarmEngine::AlarmEngine(const ScheduleModel &model, const Clock &clock, AlarmActions &actions,
                         QLocale locale)
    : model_(model), clock_(clock), actions_(actions), locale_(std::move(locale)),
      timeFormat_(longTimeFormat(locale_))
{
    // The seconds from here to the first tick count too: the window is
    // still starting up (mixer, settings, CD probe) when the engine is made.
    if (const QDateTime now = clock_.now(); now.isValid())
        lastExamined_ = now.toSecsSinceEpoch() - 1;
}

bool AlarmEngine::focusesHiddenButton(int dayIndex, int slot)
{
    return dayIndex == 4 || (dayIndex == 5 && slot == 0);
}

int AlarmEngine::msUntilNextTick(const QDateTime &now)
{
    const int intoHalf = now.time().msec() % 500;
    int wait = 500 - intoHalf + kTickOffsetMs;
    if (wait > 500)
        wait -= 500; // still within the offset after a boundary: the tick is due now-ish
    return wait;
}

void AlarmEngine::tick()
{
    const QDateTime now = clock_.now();
    const std::int64_t nowSecond = now.toSecsSinceEpoch();

    const QString clockText = clockLine(locale_.toString(now.time(), timeFormat_));
    for (int d = 0; d < kDaysPerWeek; ++d)
        actions_.showClockText(d, clockText);

    std::int64_t first = nowSecond;
    if (lastExamined_ && *lastExamined_ <= nowSecond)
        first = std::max(*lastExamined_ + 1, nowSecond - kCatchUpSeconds);
    for (std::int64_t s = first; s <= nowSecond; ++s)
        examineSecond(QDateTime::fromSecsSinceEpoch(s));
    lastExamined_ = nowSecond;
}

void AlarmEngine::examineSecond(const QDateTime &second)
{
    const QTime timeOfDay = second.time();
    const int today = dayIndexOf(second.date());
    // Only today's two slots can match; the others are tested and fail.
    const DaySchedule &day = model_.week[today];
    for (int slot = 0; slot < 2; ++slot) {
        const QTime &t = slotTime(day, slot);
        if (isOn(slotArmed(day, slot)) && t.hour() == timeOfDay.hour()
            && t.minute() == timeOfDay.minute() && t.second() == timeOfDay.second())
            fire(today, slot);
    }
}

void AlarmEngine::fire(int dayIndex, int slot)
{
    const DaySchedule &day = model_.week[dayIndex];
    actions_.stopCd();
    actions_.stopWave();
    if (isOn(day.playWave))
        actions_.playWaveLoop(day.waveFile);
    if (isOn(day.playCd)) {
        const auto track = model_.cdAvailable ? convertCdTrack(day.cdTrack) : std::nullopt;
        if (track)
            actions_.playCdTrack(*track);
        else if (!isOn(day.playWave))
            // The CD cannot play (no disc at start-up, a track text that is
            // no number): ring with the built-in sound rather than silently.
            actions_.playWaveLoop(QString());
    }
    if (isOn(day.runFile))
        actions_.openFile(day.runFilePath);
    if (isOn(model_.options.fadeVolume))
        actions_.startFade();
    const bool focusButton = focusesHiddenButton(dayIndex, slot);
    if (focusButton)
        actions_.focusHiddenButton();
    actions_.restoreWindow();
    actions_.setForeground();
    actions_.showWindow();
    actions_.removeTrayIcon();
    if (!focusButton) {
        actions_.startBlink();
        ringing_ = true;
    }
}

void AlarmEngine::keyDown()
{
    if (ringing_)
        dismiss();
}

void AlarmEngine::keyPress()
{
    if (ringing_)
        dismiss();
}

void AlarmEngine::hiddenButtonClicked()
{
    dismiss();
}

void AlarmEngine::dismiss()
{
    actions_.stopWave();
    actions_.stopCd();
    actions_.stopBlink();
    ringing_ = false;
    actions_.hidePrompt();
}

} // namespace morrowtone
