// SPDX-License-Identifier: GPL-3.0-or-later
#include "message_checks.h"

#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QTranslator>
#include <QXmlStreamReader>

namespace morrowtone::test {

namespace {

// Invisible characters written out, so that a fault shows where they are.
QString shown(const QString &text)
{
    QString out;
    for (const QChar c : text) {
        // Every whitespace character but the plain space is written as <U+XXXX> in upper-case hex,
        // and the quotes show where the text starts and ends.
        if (c.isSpace() && c != u' ')
            out += QStringLiteral("<U+%1>").arg(c.unicode(), 4, 16, QChar(u'0')).toUpper();
        else
            out += c;
    }
    return u'"' + out + u'"';
}

// How many times each placeholder is written: "%1" to 2, "%n" to 1.
QHash<QString, int> placeholders(const QString &text, bool withCount)
{
    // Takes one or two digits, so "%10" is one placeholder and not "%1" followed by "0"; "%L1"
    // counts as "%1". With withCount false, "%n" is left out.
    static const QRegularExpression marker(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QHash<QString, int> counts;
    for (const QRegularExpressionMatch &m : marker.globalMatch(text)) {
        if (withCount || m.captured(1) != QLatin1String("n"))
            ++counts[u'%' + m.captured(1)];
    }
    return counts;
}

// "&File" has one accelerator, "Fish && Chips" none.
int accelerators(const QString &text)
{
    int count = 0;
    // The loop stops before the last character, so a lone trailing & counts nothing; after any &
    // the next character is skipped, so "&&" is an escaped ampersand and "&&&x" counts one.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text.at(i) != u'&')
            continue;
        if (text.at(i + 1) != u'&')
            ++count;
        ++i;
    }
    return count;
}

bool endsWithColon(const QString &text)
{
    return text.endsWith(u':') || text.endsWith(QChar(0xFF1A)); // "："
}

void checkWhitespace(const QString &source, const QString &translation, QStringList &faults)
{
    if (translation.isEmpty())
        return;
    // An empty source counts as lacking the space, so any leading or trailing whitespace in its
    // translation is a fault.
    if (translation.front().isSpace() && (source.isEmpty() || !source.front().isSpace()))
        faults << QStringLiteral("leading space the source lacks in %1").arg(shown(translation));
    if (translation.back().isSpace() && (source.isEmpty() || !source.back().isSpace()))
        faults << QStringLiteral("trailing space the source lacks in %1").arg(shown(translation));
}

void checkPlaceholders(const QString &source, const QString &translation, bool plural, QStringList &faults)
{
    // A plural message's %n is the plural check's.
    const QHash<QString, int> want = placeholders(source, !plural);
    const QHash<QString, int> have = placeholders(translation, !plural);
    // Names from both sides are merged and sorted, so faults come in a fixed order; value() gives
    // 0 for a name one side lacks.
    QStringList names = want.keys() + have.keys();
    names.removeDuplicates();
    names.sort();
    for (const QString &name : names) {
        if (want.value(name) != have.value(name))
            faults << QStringLiteral("%1 written %2 times, %3 in the source, in %4")
                          .arg(name, QString::number(have.value(name)), QString::number(want.value(name)),
                               shown(translation));
    }
}

void checkAccelerators(const QString &source, const QString &translation, QStringList &faults)
{
    const int want = accelerators(source);
    const int have = accelerators(translation);
    if (want != have)
        faults << QStringLiteral("%1 accelerators (&), %2 in the source, in %3")
                      .arg(have)
                      .arg(want)
                      .arg(shown(translation));
}

void checkColon(const QString &language, const QString &source, const QString &translation, QStringList &faults)
{
    // Only an ASCII colon in the source asks for a label colon; without it, a translation ending
    // in either the ASCII or the fullwidth colon is a fault.
    if (!source.endsWith(u':')) {
        if (endsWithColon(translation))
            faults << QStringLiteral("a colon the source lacks in %1").arg(shown(translation));
        return;
    }
    const QString colon = labelColon(language);
    const qsizetype before = translation.size() - colon.size() - 1;
    if (!translation.endsWith(colon) || before < 0 || translation.at(before).isSpace())
        faults << QStringLiteral("the label's colon is not written %1 in %2").arg(shown(colon), shown(translation));
}

// Where the plural rules give the count 1 the same form as a larger count,
// a form that does not show the count is wrong for one of them (Russian
// 1 and 21, any two counts in a language of one form).
void checkPluralCount(const TsMessage &m, const QTranslator &compiled, QStringList &faults)
{
    const QByteArray context = m.context.toUtf8();
    const QByteArray source = m.source.toUtf8();
    const QByteArray comment = m.comment.toUtf8();
    const char *disambiguation = m.comment.isEmpty() ? nullptr : comment.constData();
    // Asks the compiled translation for count 1, then for 2 up to 200, and keeps the first count
    // whose text is the same; the translator must have been loaded from this file's language.
    const QString one = compiled.translate(context.constData(), source.constData(), disambiguation, 1);
    int shared = 0;
    for (int n = 2; n <= 200 && shared == 0; ++n) {
        if (compiled.translate(context.constData(), source.constData(), disambiguation, n) == one)
            shared = n;
    }
    if (shared == 0)
        return;
    // Once any count shares the form of 1, every form lacking %n is reported, not only the one
    // that is shared.
    for (qsizetype i = 0; i < m.forms.size(); ++i) {
        if (!placeholders(m.forms.at(i), true).contains(QStringLiteral("%n")))
            faults << QStringLiteral("plural form %1 does not show the count (%n), and %2 takes the form of 1, in %3")
                          .arg(i + 1)
                          .arg(shared)
                          .arg(shown(m.forms.at(i)));
    }
}

} // namespace

QString labelColon(const QString &language)
{
    // Languages are matched whole, so a code with a region not listed here, such as "fr_CA", gets
    // the plain colon.
    static const QHash<QString, QString> colons = {
        {QStringLiteral("fr"), QStringLiteral("\u00a0:")},
        {QStringLiteral("zh_CN"), QStringLiteral("\uff1a")},
        {QStringLiteral("zh_TW"), QStringLiteral("\uff1a")},
    };
    return colons.value(language, QStringLiteral(":"));
}

TsFile readTsFile(const QString &path, QString *error)
{
    TsFile file;
    QFile in(path);
    // error is dereferenced on every failure, so callers must pass a valid pointer; on failure the
    // returned file is empty.
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return file;
    }
    QXmlStreamReader xml(&in);
    QString context;
    TsMessage message;
    bool keep = false;
    QString language;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const auto name = xml.name();
            if (name == QLatin1String("TS")) {
                language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                // Each <message> starts afresh with the current context and its numerus flag, and
                // it is kept unless a <translation> says otherwise.
                message = TsMessage{
                    context, {}, {}, xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes"), {}};
                keep = true;
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                message.comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                const auto type = xml.attributes().value(QLatin1String("type"));
                // A translation that carries any type attribute drops the whole message; a plural
                // message takes its forms from the <numerusform> children instead.
                keep = type.isEmpty();
                if (!message.plural)
                    message.forms << xml.readElementText();
            } else if (name == QLatin1String("numerusform")) {
                message.forms << xml.readElementText();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && keep) {
            file.messages << message;
        }
    }
    // A parse error discards every message read so far, and so does a missing language on the TS
    // element.
    if (xml.hasError()) {
        *error = xml.errorString();
        return TsFile{};
    }
    if (language.isEmpty()) {
        *error = QStringLiteral("no language");
        return TsFile{};
    }
    file.language = language;
    return file;
}

QStringList messageFaults(const TsFile &file, const QTranslator &compiled)
{
    QStringList faults;
    for (const TsMessage &m : file.messages) {
        // Each form is checked against the same source, and every fault is prefixed with the
        // context and the quoted source.
        QStringList own;
        for (const QString &form : m.forms) {
            checkWhitespace(m.source, form, own);
            checkPlaceholders(m.source, form, m.plural, own);
            checkAccelerators(m.source, form, own);
            checkColon(file.language, m.source, form, own);
        }
        if (m.plural)
            checkPluralCount(m, compiled, own);
        for (const QString &fault : own)
            faults << QStringLiteral("%1 %2: %3").arg(m.context, shown(m.source), fault);
    }
    return faults;
}

} // namespace morrowtone::test
