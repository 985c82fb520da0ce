// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_store.h"

#include "engine/time_text.h"
#include "settings/atomic_file.h"
#include "settings/line_reader.h"
#include "settings/settings_layout.h"

#include <QFileInfo>
#include <QStringDecoder>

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
        out += "0\r\n" // play a wave sound
               "\r\n"  // wave file
               "0\r\n" // play an audio CD
               "1\r\n" // track
               "0\r\n" // run a file
               "\r\n"; // file to run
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

// A line's characters. A byte-order mark at its start is one of them (only
// the file's first one is not, and the reader drops that); invalid UTF-8
// becomes U+FFFD.
QString decodeLine(const QByteArray &line)
{
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom);
    return decoder(line);
}

// Converts a line that was read and sets its field; a line that does not
// convert, or a value the field refuses, leaves the field as it was.
template<class Field> void setField(Field &field, const QByteArray &line, const QLocale &locale)
{
    if constexpr (std::is_same_v<Field, CheckValue>) {
        const auto v
            = parseNumberLine(line, std::numeric_limits<CheckValue>::min(), std::numeric_limits<CheckValue>::max());
        if (v && isValidCheckValue(static_cast<int>(*v)))
            field = static_cast<CheckValue>(*v);
    } else if constexpr (std::is_same_v<Field, std::int32_t>) {
        const auto v
            = parseNumberLine(line, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
        if (v && isValidVolume(*v))
            field = static_cast<std::int32_t>(*v);
    } else if constexpr (std::is_same_v<Field, QTime>) {
        if (const auto t = parseTime(decodeLine(line), locale))
            field = *t;
    } else {
        static_assert(std::is_same_v<Field, QString>);
        // A CR reads as the blank the save writes for it. A text whose saved
        // form would exceed the line bound (an invalid byte grows to three)
        // could not be read back: it does not convert.
        QString text = decodeLine(line);
        text.replace(u'\r', u' ');
        if (text.size() <= LineReader::kMaxLineBytes / 3 || text.toUtf8().size() <= LineReader::kMaxLineBytes)
            field = std::move(text);
    }
}

} // namespace

SettingsStore::SettingsStore(QString path, QLocale locale) : path_(std::move(path)), locale_(std::move(locale)) {}

bool SettingsStore::settingsFileExists() const
{
    // Follows a symbolic link; true only for an ordinary file, whatever its
    // name.
    const QFileInfo info(path());
    return info.exists() && info.isFile() && info.size() > 0;
}

void SettingsStore::removeStaleTemporaryFiles() const { removeStaleTemporaries(path()); }

void SettingsStore::WriteDefaultSettings() const
{
    const QByteArray defaults = defaultFileContents();
    if (createFile(path(), defaults).ok)
        return;
    // An empty file is no saved one (a save never writes one): it takes the
    // defaults like a missing file, in place when the folder takes no files.
    const QFileInfo info(path());
    if (info.isFile() && info.size() == 0)
        replaceFile(path(), defaults);
}

void SettingsStore::LoadSettings(ScheduleModel &model) const
{
    LineReader reader(path());
    if (!reader.isOpen() || reader.isEmpty()) {
        // No file to read, or an empty one: the window starts from the default file's values.
        const QList<QByteArray> lines = defaultFileContents().split('\n');
        qsizetype index = 0;
        forEachField(model, [&](auto &field) { setField(field, lines[index++].chopped(1), locale_); });
        return;
    }
    QByteArray line;
    forEachField(model, [&](auto &field) {
        using Field = std::remove_reference_t<decltype(field)>;
        const LineReader::Result result = reader.next(line);
        if (result == LineReader::Result::End) {
            // A line the file does not have: the field is cleared.
            field = Field{};
            if constexpr (std::is_same_v<Field, QTime>)
                field = QTime(0, 0, 0);
            return;
        }
        if (result == LineReader::Result::TooLong)
            return; // does not convert: the field keeps its value
        setField(field, line, locale_);
    });
}

SaveResult SettingsStore::SaveSettings(const ScheduleModel &model) const
{
    QByteArray out;
    out.reserve(1024);
    forEachField(model, [&](const auto &field) {
        using Field = std::remove_cvref_t<decltype(field)>;
        if constexpr (std::is_same_v<Field, CheckValue> || std::is_same_v<Field, std::int32_t>) {
            out += numberLine(field);
        } else if constexpr (std::is_same_v<Field, QTime>) {
            // A time without a value is midnight, as the time box shows it.
            const QTime t = field.isValid() ? QTime(field.hour(), field.minute(), field.second()) : QTime(0, 0, 0);
            out += formatStoredTime(t, locale_).toUtf8();
        } else {
            static_assert(std::is_same_v<Field, QString>);
            out += textLine(field);
        }
        out += kLineEnd;
    });
    const FileOutcome outcome = replaceFile(path(), out);
    return {outcome.ok, path(), outcome.reason};
}

} // namespace morrowtone
