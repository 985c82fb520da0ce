// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>

namespace morrowtone {

// dayIndex: 0 Monday .. 6 Sunday (tab and control index).
// weekdayNumber: 1 Sunday .. 7 Saturday (the calendar's numbering).
constexpr int dayIndexFromWeekdayNumber(int weekdayNumber) { return (weekdayNumber + 5) % 7; }
constexpr int weekdayNumberFromDayIndex(int dayIndex) { return ((dayIndex + 1) % 7) + 1; }

// The weekdayNumber of a date (Qt counts Monday 1 .. Sunday 7).
inline int weekdayNumberOf(const QDate &date) { return date.dayOfWeek() % 7 + 1; }
inline int dayIndexOf(const QDate &date) { return date.dayOfWeek() - 1; }

} // namespace morrowtone
