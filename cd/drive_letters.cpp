// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive_letters.h"

#include <QRegularExpression>

namespace morrowtone {

int cdDriveIndex(QChar letter)
{
    // Either case matches: 'e' becomes 'E', which is found at index 2.
    const QChar upper = letter.toUpper();
    for (int i = 0; i < kCdDriveCount; ++i) {
        if (upper == QChar(kCdDriveOrder[i]))
            return i;
    }
    return -1;
}

std::optional<DrivePath> splitDrivePath(const QString &path)
{
    // At least four characters, so at least one name character follows "x:\"; "e:\" alone has no
    // name.
    if (path.size() < 4 || path.at(1) != u':' || path.at(2) != u'\\')
        return std::nullopt;
    const QChar letter = path.at(0);
    // Only ASCII letters count, although toUpper elsewhere would accept letters of other
    // alphabets.
    if (!(letter >= u'a' && letter <= u'z') && !(letter >= u'A' && letter <= u'Z'))
        return std::nullopt;
    const QString name = path.mid(3);
    if (name.contains(u'\\') || name.contains(u'/') || name.contains(QChar(0)) || name == u"." || name == u"..")
        return std::nullopt;
    return DrivePath{letter, name};
}

std::optional<int> trackFileNumber(const QString &fileName)
{
    // Static, so the pattern is built once; it is anchored at both ends, so "track01.cda.bak" does
    // not match.
    static const QRegularExpression pattern(QStringLiteral("^track([0-9]{2,})\\.cda$"));
    const QRegularExpressionMatch match = pattern.match(fileName);
    if (!match.hasMatch())
        return std::nullopt;
    const QString digits = match.captured(1);
    // Nine digits at most always fit in an int, so toInt cannot fail here.
    if (digits.size() > 9)
        return std::nullopt;
    // "100" gives 100, which prints back as "100" and is kept; "007" gives 7, which prints as "07"
    // and is refused.
    const int number = digits.toInt();
    // The canonical spelling only: track07 and track12, not track007 or track00.
    if (number < 1 || QStringLiteral("%1").arg(number, 2, 10, QLatin1Char('0')) != digits)
        return std::nullopt;
    return number;
}

} // namespace morrowtone
