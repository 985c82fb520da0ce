// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTime>

#include <array>
#include <cstdint>

namespace morrowtone {

// A check box's value: 0 unchecked, 1 checked, 2 grayed. Only 1 counts as on.
using CheckValue = std::int16_t;

inline constexpr CheckValue kUnchecked = 0;
inline constexpr CheckValue kChecked = 1;
inline constexpr CheckValue kGrayed = 2;

inline constexpr bool isOn(CheckValue v) { return v == kChecked; }
// What a check box accepts; anything else leaves it as it was.
inline constexpr bool isValidCheckValue(int v) { return v >= kUnchecked && v <= kGrayed; }

inline constexpr int kVolumeMinimum = 0;
inline constexpr int kVolumeMaximum = 100;
// What the volume slider accepts; anything else leaves it as it was.
inline constexpr bool isValidVolume(long long v) { return v >= kVolumeMinimum && v <= kVolumeMaximum; }

inline constexpr int kDaysPerWeek = 7;

// One day's alarms and actions, fields in the order the settings file holds
// them. The defaults are what a freshly built window shows.
struct DaySchedule {
    QTime firstAlarmTime{7, 0, 0};
    CheckValue firstAlarmOn = kUnchecked;
    QTime secondAlarmTime{7, 15, 0};
    CheckValue secondAlarmOn = kUnchecked;
    CheckValue playWave = kUnchecked;
    QString waveFile;
    CheckValue playCd = kUnchecked;
    QString cdTrack = QStringLiteral("1");
    CheckValue runFile = kUnchecked;
    QString runFilePath;

    bool operator==(const DaySchedule &) const = default;
};

// Options that hold for the whole week.
struct AlarmOptions {
    CheckValue fadeVolume = kUnchecked;
    CheckValue autoSave = kUnchecked;
    std::int32_t alarmVolume = 75;

    bool operator==(const AlarmOptions &) const = default;
};

// Seven days indexed by dayIndex (0 Monday .. 6 Sunday).
struct WeekSchedule {
    std::array<DaySchedule, kDaysPerWeek> days{};

    DaySchedule &operator[](int dayIndex) { return days.at(static_cast<std::size_t>(dayIndex)); }
    const DaySchedule &operator[](int dayIndex) const { return days.at(static_cast<std::size_t>(dayIndex)); }
    bool operator==(const WeekSchedule &) const = default;
};

// The one live schedule. The window edits it in place and the tick reads it,
// so an edit counts from the next tick on, saved or not.
struct ScheduleModel {
    WeekSchedule week;
    AlarmOptions options;
    // Whether the CD controls are enabled; set once by the start-up probe and
    // never saved.
    bool cdAvailable = true;
    // Whether "Fade Volume" is enabled: false when no mixer could be opened
    // at start-up, and the fade then never writes.
    bool fadeAvailable = true;

    bool operator==(const ScheduleModel &) const = default;
};

} // namespace morrowtone
