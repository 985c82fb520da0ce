// SPDX-License-Identifier: GPL-3.0-or-later
#include "cd_track.h"

#include <QRegularExpression>

namespace morrowtone {

std::optional<std::int16_t> convertCdTrack(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(^([+-]?)(\d*)(?:\.(\d*))?$)"));
    const auto match = number.match(text.trimmed());
    if (!match.hasMatch())
        return std::nullopt;
    const QString whole = match.captured(2);
    const QString fraction = match.captured(3);
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;

    // Accumulate the whole part, stopping once it is plainly out of range.
    long long magnitude = 0;
    for (const QChar c : whole) {
        magnitude = magnitude * 10 + c.digitValue();
        if (magnitude > 100000)
            return std::nullopt;
    }

    // Round half to even on the decimal text itself, so no binary fraction
    // error can tip a half.
    if (!fraction.isEmpty()) {
        const int firstDigit = fraction.front().digitValue();
        const bool restZero = fraction.mid(1).count(u'0') == fraction.size() - 1;
        const bool roundUp = firstDigit > 5 || (firstDigit == 5 && (!restZero || magnitude % 2 == 1));
        if (roundUp)
            ++magnitude;
    }

    const long long value = match.captured(1) == u"-" ? -magnitude : magnitude;
    if (value < -32768 || value > 32767)
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}

} // namespace morrowtone
