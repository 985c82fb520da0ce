// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "engine/week_schedule.h"

#include <QByteArray>
#include <QString>
#include <QTime>

#include <cstdint>
#include <optional>
#include <type_traits>

namespace morrowtone::settings_layout {

inline constexpr int kOptionLines = 3;
inline constexpr int kLinesPerDay = 10;

// Calls f once per line of settings.txt, in line order, with a reference to
// the field that line holds: CheckValue& for a check state, std::int32_t& for
// the volume, QTime& for a time and QString& for a text. Model may be const.
template<class Model, class F> void forEachField(Model &model, F &&f)
{
    static_assert(std::is_same_v<std::remove_const_t<Model>, ScheduleModel>);
    auto &options = model.options;
    f(options.fadeVolume);
    f(options.autoSave);
    f(options.alarmVolume);
    for (int d = 0; d < kDaysPerWeek; ++d) {
        auto &day = model.week[d];
        f(day.firstAlarmTime);
        f(day.firstAlarmOn);
        f(day.secondAlarmTime);
        f(day.secondAlarmOn);
        f(day.playWave);
        f(day.waveFile);
        f(day.playCd);
        f(day.cdTrack);
        f(day.runFile);
        f(day.runFilePath);
    }
}

// The saved form of a number: a blank (or the minus sign), the decimal
// digits, a blank. " 1 ", " 75 ", "-5 ".
QByteArray numberLine(long long value);

// Reads a whole number written bare ("75"), in the saved form (" 75 ") or
// with an explicit sign, within [min, max]. Anything else yields nothing.
std::optional<long long> parseNumberLine(const QByteArray &line, long long min, long long max);

} // namespace morrowtone::settings_layout
