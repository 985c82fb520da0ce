// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCoreApplication>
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

// A time of day as the settings file keeps it: in the locale's long format,
// or, for the few locales whose own format Qt cannot read back (some of
// their day-period names or digits), in the 24-hour form "HH:mm:ss".
QString formatStoredTime(const QTime &time, const QLocale &locale);

// A day's clock line: "Current Time: " and the time as given.
inline QString clockLine(const QString &timeText)
{
    return QCoreApplication::translate("morrowtone::TimeText", "Current Time: %1").arg(timeText);
}

// Reads a time of day in the locale's long or short format, or in the 24-hour
// or the English 12-hour form ("07:00:00", "19:05", "7:00:00 PM", "7:00 am").
// Seconds below one are dropped. Empty or unreadable text yields nothing.
std::optional<QTime> parseTimeInLocale(const QString &text, const QLocale &locale);

// Reads a time of day written under any locale. What parseTimeInLocale reads
// comes first, so the locale in use decides texts it can read; otherwise the
// long and short formats of every locale Qt knows are tried, preferring a
// locale that writes the text exactly as given ("오후 7:00:00", "19時05分09秒"
// read under English). Empty or unreadable text yields nothing.
std::optional<QTime> parseTime(const QString &text, const QLocale &locale);

} // namespace morrowtone
