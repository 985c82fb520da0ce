// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

namespace morrowtone {

// The locale's long time format with hours, minutes and seconds and without
// any time-zone part ("h:mm:ss AP" under English (United States)).
QString longTimeFormat(const QLocale &locale);

// A time of day in that format: "7:00:00 AM", midnight "12:00:00 AM".
QString formatLongTime(const QTime &time, const QLocale &locale);

// A day's clock line: "Current Time: " and the time as given.
inline QString clockLine(const QString &timeText) { return QStringLiteral("Current Time: ") + timeText; }

// Reads a time of day written in the locale's long or short format, or in
// the English 12-hour or the 24-hour form ("7:00:00 AM", "07:00:00", "19:05"),
// so a file written under one locale reads under another. Seconds below one
// are dropped. Empty or unreadable text yields nothing.
std::optional<QTime> parseTime(const QString &text, const QLocale &locale);

} // namespace morrowtone
