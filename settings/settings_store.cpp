// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_store.h"

#include "engine/time_text.h"
#include "settings/atomic_file.h"
#include "settings/line_reader.h"
#include "settings/settings_layout.h"

#include <QFileInfo>

#include <limits>
#include <type_traits>

namespace morrowtone {

namespace {

using settings_layout::forEachField;
using settings_layout::numberLine;
using settings_layout::parseNumberLine;

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// The default file: bare numbers, fixed English times whatever the locale.
QByteArray defaultFileContents()
{
    QByteArray out = "1\r\n1\r\n75\r\n";
    for (int d = 0; d < kDaysPerWeek; ++d) {
        const char *on = d < 5 ? "1" : "0";
        out += "7:00:00 AM\r\n";
        out += on + kLineEnd;
        out += "7:15:00 AM\r\n";
        out += on + kLineEnd;
        out += "0\r\n"      // play a wave sound
               "\r\n"       // wave file
               "0\r\n"      // play an audio CD
               "1\r\n"      // track
               "0\r\n"      // run a file
               "\r\n";      // file to run
    }
    return out;
}

// A text stays on its own line: a line break inside it would shift every
// later value, so each CR or LF is written as a blank.
QByteArray textLine(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    bytes.replace('\r', ' ');
    bytes.replace('\n', ' ');
    return bytes;
}

// A time in the locale's long format. For the few locales whose own format
// does not read back (Qt cannot parse some of their day-period names or
// digits), the 24-hour form is written instead, which reads under any locale.
QByteArray timeLine(const QTime &time, const QLocale &locale)
{
    const QString text = formatLongTime(time, locale);
    if (parseTime(text, locale) == time)
        return text.toUtf8();
    return QLocale::c().toString(time, QStringLiteral("HH:mm:ss")).toUtf8();
}

} // namespace

SettingsStore::SettingsStore(QString path, QLocale locale) : path_(std::move(path)), locale_(std::move(locale)) {}

bool SettingsStore::settingsFileExists() const
{
    // Follows a symbolic link; true only for an ordinary file.
    const QFileInfo info(path());
    return info.exists() && info.isFile();
}

void SettingsStore::WriteDefaultSettings() const
{
    createFileAtomically(path(), defaultFileContents());
}

void SettingsStore::LoadSettings(ScheduleModel &model) const
{
    LineReader reader(path());
    QByteArray line;
    forEachField(model, [&](auto &field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const LineReader::Result result = reader.next(line);
        if (result == LineReader::Result::End) {
            // Unreadable: the field is cleared.
            field = Field{};
            if constexpr (std::is_same_v<Field, QTime>)
                field = QTime(0, 0, 0);
            return;
        }
        if (result == LineReader::Result::TooLong)
            return;  // does not convert: the field keeps its value

        if constexpr (std::is_same_v<Field, CheckValue>) {
            const auto v = parseNumberLine(line, std::numeric_limits<CheckValue>::min(),
                                           std::numeric_limits<CheckValue>::max());
            if (v && isValidCheckValue(static_cast<int>(*v)))
                field = static_cast<CheckValue>(*v);
        } else if constexpr (std::is_same_v<Field, std::int32_t>) {
            const auto v = parseNumberLine(line, std::numeric_limits<std::int32_t>::min(),
                                           std::numeric_limits<std::int32_t>::max());
            if (v && isValidVolume(*v))
                field = static_cast<std::int32_t>(*v);
        } else if constexpr (std::is_same_v<Field, QTime>) {
            if (const auto t = parseTime(QString::fromUtf8(line), locale_))
                field = *t;
        } else {
            static_assert(std::is_same_v<Field, QString>);
            field = QString::fromUtf8(line);
        }
    });
}

bool SettingsStore::SaveSettings(const ScheduleModel &model) const
{
    QByteArray out;
    out.reserve(1024);
    forEachField(model, [&](const auto &field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, CheckValue> || std::is_same_v<Field, std::int32_t>) {
            out += numberLine(field);
        } else if constexpr (std::is_same_v<Field, QTime>) {
            // A time without a value is midnight, as the time box shows it.
            const QTime t = field.isValid() ? QTime(field.hour(), field.minute(), field.second())
                                            : QTime(0, 0, 0);
            out += timeLine(t, locale_);
        } else {
            static_assert(std::is_same_v<Field, QString>);
            out += textLine(field);
        }
        out += kLineEnd;
    });
    return replaceFileAtomically(path(), out);
}

} // namespace morrowtone
