// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_text.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <vector>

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

QString shortTimeFormat(const QLocale &locale) { return withoutTimeZone(locale.timeFormat(QLocale::ShortFormat)); }

// Whether a format shows the day period (an 'a' or 'A' outside quotes).
bool hasDayPeriod(const QString &format)
{
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        else if (!quoted && (c == u'a' || c == u'A'))
            return true;
    }
    return false;
}

QTime wholeSeconds(const QTime &t) { return QTime(t.hour(), t.minute(), t.second()); }

// Whether the text holds a decimal digit of any script (some lie outside the
// Basic Multilingual Plane, in two UTF-16 units).
bool containsDigit(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (QChar::isDigit(c))
            return true;
    }
    return false;
}

// One way a locale writes times: its locale, one of its formats, and every
// character other than ASCII digits and blanks that a text it reads can hold
// (the format's own, its day-period names in any case, its digits).
struct TimeForm {
    QLocale locale;
    QString format;
    QString characters;
    // The day-period names, when the format shows them.
    QString am;
    QString pm;

    // A cheap first test: false when Qt's slower parser would refuse the
    // text anyway, for a character the form cannot read or a missing
    // day-period name.
    bool mayRead(const QString &text) const
    {
        const bool known = std::all_of(text.cbegin(), text.cend(), [this](QChar c) {
            return (c >= u'0' && c <= u'9') || c.isSpace() || characters.contains(c);
        });
        return known
            && (am.isEmpty() || text.contains(am, Qt::CaseInsensitive) || text.contains(pm, Qt::CaseInsensitive));
    }
};

TimeForm timeForm(const QLocale &locale, const QString &format)
{
    QString characters = format;
    for (const QString &period : {locale.amText(), locale.pmText()})
        characters += period + period.toUpper() + period.toLower();
    for (int digit = 0; digit <= 9; ++digit)
        characters += locale.toString(digit);
    const bool dayPeriod = hasDayPeriod(format);
    return {locale, format, characters, dayPeriod ? locale.amText() : QString(),
            dayPeriod ? locale.pmText() : QString()};
}

// The long and short formats of every locale, each distinct form once: two
// locales with the same format, digits and (when shown) day-period names read
// alike. Built on first use, which only a text that the reader's own locale
// cannot read brings about.
const std::vector<TimeForm> &everyLocaleTimeForm()
{
    static const std::vector<TimeForm> forms = [] {
        std::vector<TimeForm> out;
        QSet<QString> seen;
        const QList<QLocale> locales
            = QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
        for (const QLocale &locale : locales) {
            for (const QString &format : {longTimeFormat(locale), shortTimeFormat(locale)}) {
                QString key = format + QChar(0) + locale.zeroDigit();
                if (hasDayPeriod(format))
                    key += QChar(0) + locale.amText() + QChar(0) + locale.pmText();
                if (!seen.contains(key)) {
                    seen.insert(key);
                    out.push_back(timeForm(locale, format));
                }
            }
        }
        return out;
    }();
    return forms;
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

QString formatStoredTime(const QTime &time, const QLocale &locale)
{
    const QString text = formatLongTime(time, locale);
    if (parseTimeInLocale(text, locale) == time)
        return text;
    return QLocale::c().toString(time, QStringLiteral("HH:mm:ss"));
}

std::optional<QTime> parseTimeInLocale(const QString &text, const QLocale &locale)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;

    for (const QString &format : {longTimeFormat(locale), shortTimeFormat(locale)}) {
        const QTime t = locale.toTime(trimmed, format);
        if (t.isValid())
            return wholeSeconds(t);
    }

    // Forms that read under every locale: 24-hour and English 12-hour clocks.
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    static const QString fixedFormats[] = {
        QStringLiteral("H:mm:ss"),
        QStringLiteral("H:mm"),
        QStringLiteral("h:mm:ss AP"),
        QStringLiteral("h:mm AP"),
    };
    const QString upper = trimmed.toUpper();
    for (const QString &format : fixedFormats) {
        const QTime t = english.toTime(upper, format);
        if (t.isValid())
            return wholeSeconds(t);
    }
    return std::nullopt;
}

std::optional<QTime> parseTime(const QString &text, const QLocale &locale)
{
    if (const auto t = parseTimeInLocale(text, locale))
        return t;
    const QString trimmed = text.trimmed();
    // Every time holds digits; anything else need not be tried further.
    if (!containsDigit(trimmed))
        return std::nullopt;

    // A text written by this program is some locale's exact form of the time;
    // the first such locale decides. Texts edited by hand may still be read
    // loosely by some locale, the first one that does.
    std::optional<QTime> loose;
    for (const TimeForm &form : everyLocaleTimeForm()) {
        if (!form.mayRead(trimmed))
            continue;
        const QTime t = form.locale.toTime(trimmed, form.format);
        if (!t.isValid())
            continue;
        const QTime whole = wholeSeconds(t);
        if (form.locale.toString(whole, form.format) == trimmed)
            return whole;
        if (!loose)
            loose = whole;
    }
    return loose;
}

} // namespace morrowtone
