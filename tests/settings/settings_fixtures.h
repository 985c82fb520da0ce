// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Files and models shared by the settings tests.

#include "engine/week_schedule.h"

#include <QByteArray>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

namespace morrowtone::test {

inline QByteArray dayBlock(const QByteArray &on, const QByteArray &check)
{
    // first time, on, second time, on, wave?, wave file, CD?, track, run?, file
    return "7:00:00 AM\r\n" + on + "\r\n7:15:00 AM\r\n" + on + "\r\n" + check + "\r\n\r\n" + check + "\r\n1\r\n" + check
        + "\r\n\r\n";
}

// The default values as a file whose number lines `number` writes: both
// alarms on Monday to Friday, off at the weekend, fade and AutoSave on,
// volume 75.
template<typename Number> QByteArray defaultValuesFile(Number number)
{
    QByteArray out = number("1") + "\r\n" + number("1") + "\r\n" + number("75") + "\r\n";
    for (int d = 0; d < 7; ++d)
        out += dayBlock(number(d < 5 ? "1" : "0"), number("0"));
    return out;
}

// The file written when none exists: numbers bare.
inline QByteArray expectedDefaultFile()
{
    return defaultValuesFile([](const char *digits) { return QByteArray(digits); });
}

// The same values saved under English (United States): numbers with blanks.
inline QByteArray expectedSavedDefaults()
{
    return defaultValuesFile([](const char *digits) { return ' ' + QByteArray(digits) + ' '; });
}

inline QList<QByteArray> defaultLines()
{
    QList<QByteArray> lines = expectedDefaultFile().split('\n');
    lines.removeLast(); // after the last line end
    for (QByteArray &l : lines)
        l.chop(1); // CR
    return lines;
}

// The default file with some lines replaced, cut to `count` lines.
inline QByteArray defaultFileWith(const QMap<int, QByteArray> &replaced, int count = 73)
{
    QList<QByteArray> lines = defaultLines();
    for (auto it = replaced.begin(); it != replaced.end(); ++it)
        lines[it.key() - 1] = it.value();
    QByteArray out;
    for (int i = 0; i < count; ++i)
        out += lines[i] + "\r\n";
    return out;
}

// What the default file holds, as a model.
inline ScheduleModel defaultsModel()
{
    ScheduleModel m;
    m.options.fadeVolume = kChecked;
    m.options.autoSave = kChecked;
    m.options.alarmVolume = 75;
    for (int d = 0; d < kDaysPerWeek; ++d) {
        DaySchedule &day = m.week[d];
        day.firstAlarmTime = QTime(7, 0, 0);
        day.secondAlarmTime = QTime(7, 15, 0);
        day.firstAlarmOn = day.secondAlarmOn = d < 5 ? kChecked : kUnchecked;
        day.cdTrack = QStringLiteral("1");
    }
    return m;
}

// The defaults with a few values changed, as a user would.
inline ScheduleModel changedModel()
{
    ScheduleModel m = defaultsModel();
    m.options.alarmVolume = 40;
    m.week[2].waveFile = QStringLiteral("/home/me/wake up.wav");
    return m;
}

// The 73 values of a model, one per line, in file order; times as HH:mm:ss.
inline QStringList dump(const ScheduleModel &m)
{
    QStringList out;
    out << QString::number(m.options.fadeVolume) << QString::number(m.options.autoSave)
        << QString::number(m.options.alarmVolume);
    for (int d = 0; d < kDaysPerWeek; ++d) {
        const DaySchedule &day = m.week[d];
        out << day.firstAlarmTime.toString(Qt::ISODate) << QString::number(day.firstAlarmOn)
            << day.secondAlarmTime.toString(Qt::ISODate) << QString::number(day.secondAlarmOn)
            << QString::number(day.playWave) << day.waveFile << QString::number(day.playCd) << day.cdTrack
            << QString::number(day.runFile) << day.runFilePath;
    }
    return out;
}

inline QByteArray readAll(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

inline bool writeAll(const QString &path, const QByteArray &data)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

} // namespace morrowtone::test
