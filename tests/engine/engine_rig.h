// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fake_clock.h"
#include "recording_actions.h"

#include "engine/alarm_engine.h"

#include <QLocale>

namespace morrowtone::test {

inline const QLocale kUs(QLocale::English, QLocale::UnitedStates);
// 2026-12-07 is a Monday; dayIndex d falls on kMonday + d.
inline const QDate kMonday(2026, 12, 7);

inline QDate dateOfDay(int dayIndex) { return kMonday.addDays(dayIndex); }

// A model, a fake clock and an engine that records what it does.
struct Rig {
    ScheduleModel model;
    FakeClock clock;
    RecordingActions actions;
    AlarmEngine engine{model, clock, actions, kUs};

    // Arms day d's slot at `time`.
    void arm(int dayIndex, int slot, const QTime &time, CheckValue armed = kChecked)
    {
        DaySchedule &day = model.week[dayIndex];
        (slot == 0 ? day.firstAlarmTime : day.secondAlarmTime) = time;
        (slot == 0 ? day.firstAlarmOn : day.secondAlarmOn) = armed;
    }
    void tickAt(const QDate &date, const QTime &time)
    {
        clock.set(date, time);
        engine.tick();
    }
    void tickAt(const QDateTime &t)
    {
        clock.set(t);
        engine.tick();
    }
    // Ticks twice a second from `from` up to and including `to`.
    void tickThrough(const QDateTime &from, const QDateTime &to)
    {
        for (QDateTime t = from; t <= to; t = t.addMSecs(500)) {
            clock.set(t);
            engine.tick();
        }
    }
    int firings() const { return actions.count("restoreWindow"); }
};

} // namespace morrowtone::test
