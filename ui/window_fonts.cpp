// SPDX-License-Identifier: GPL-3.0-or-later
#include "window_fonts.h"

#include <QFontDatabase>
#include <QStringList>

namespace morrowtone {

namespace {

QString firstInstalled(const QStringList &families)
{
    // The families are tried in their given order, matched against the installed ones without
    // regard to case; the first match wins, and none gives an empty string.
    const QStringList installed = QFontDatabase::families();
    for (const QString &family : families) {
        if (installed.contains(family, Qt::CaseInsensitive))
            return family;
    }
    return {};
}

QFont makeFont(const QStringList &families, double pointSize, QFont::Weight weight)
{
    QFont font;
    const QString family = firstInstalled(families);
    // With no match the default family is kept, and the sans-serif style hint steers Qt's own
    // substitution.
    if (!family.isEmpty())
        font.setFamily(family);
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(pointSize);
    font.setWeight(weight);
    return font;
}

} // namespace

QFont windowFont(double pointSize, bool bold)
{
    static const QStringList families = {
        QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
        QStringLiteral("Arial"),         QStringLiteral("Liberation Sans"),
        QStringLiteral("Arimo"),         QStringLiteral("DejaVu Sans Condensed"),
        QStringLiteral("DejaVu Sans"),
    };
    return makeFont(families, pointSize, bold ? QFont::Bold : QFont::Normal);
}

QFont heavyFont(double pointSize)
{
    static const QStringList heavy = {QStringLiteral("Arial Black")};
    // Arial Black asks for normal weight, the face being heavy already; each fallback asks for
    // Black weight to come near it.
    if (!firstInstalled(heavy).isEmpty())
        return makeFont(heavy, pointSize, QFont::Normal);
    static const QStringList fallbacks = {
        QStringLiteral("Liberation Sans"),
        QStringLiteral("Arimo"),
        QStringLiteral("DejaVu Sans"),
    };
    return makeFont(fallbacks, pointSize, QFont::Black);
}

} // namespace morrowtone
