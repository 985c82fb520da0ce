// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_text.h"

#include <QStringList>

namespace morrowtone {

namespace {

// Drops the time-zone fields ('t' outside quotes) of a Qt time format.
QString withoutTimeZone(const QString &format)
{
    QString out;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        out += c;
    }
    // A zone that stood in brackets leaves them empty: "H:mm:ss (t)".
    out.remove(QStringLiteral("()"));
    out.remove(QStringLiteral("[]"));
    return out.simplified();
}

} // namespace

QString longTimeFormat(const QLocale &locale)
{
    QString format = withoutTimeZone(locale.timeFormat(QLocale::LongFormat));
    if (!format.contains(u's'))
        format = QStringLiteral("HH:mm:ss");
    return format;
}

QString formatLongTime(const QTime &time, const QLocale &locale)
{
    return locale.toString(time, longTimeFormat(locale));
}

std::optional<QTime> parseTime(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    const QString localeFormats[] = {
        longTimeFormat(locale),
        withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)),
    };
    for (const QString &format : localeFormats) {
        const QTime t = locale.toTime(trimmed, format);
        if (t.isValid())
            return QTime(t.hour(), t.minute(), t.second());
    }

    // Forms that read under every locale: English 12-hour and 24-hour clocks.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QString fixedFormats[] = {
        QStringLiteral("h:mm:ss AP"), QStringLiteral("h:mm AP"),
        QStringLiteral("H:mm:ss"), QStringLiteral("H:mm"),
    };
    const QString upper = trimmed.toUpper();
    for (const QString &format : fixedFormats) {
        const QTime t = english.toTime(upper, format);
        if (t.isValid())
            return QTime(t.hour(), t.minute(), t.second());
    }
    return std::nullopt;
}

} // namespace morrowtone
