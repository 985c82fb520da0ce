// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_layout.h"

namespace morrowtone::settings_layout {

QByteArray numberLine(long long value)
{
    // For example, 75 becomes " 75 " and -5 becomes "-5 ".
    QByteArray out = QByteArray::number(value);
    if (value >= 0)
        out.prepend(' ');
    out.append(' ');
    return out;
}

std::optional<long long> parseNumberLine(const QByteArray &line, long long min, long long max)
{
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    qsizetype begin = 0;
    qsizetype end = line.size();
    while (begin < end && isBlank(line[begin]))
        ++begin;
    while (end > begin && isBlank(line[end - 1]))
        --end;

    bool negative = false;
    if (begin < end && (line[begin] == '-' || line[begin] == '+')) {
        negative = line[begin] == '-';
        ++begin;
    }
    // An empty line, or one holding only blanks or only a sign, yields nothing.
    if (begin == end)
        return std::nullopt;

    // Accumulate as a negative magnitude so the lowest value still fits;
    // stop as soon as the value leaves the range.
    const long long limit = negative ? min : -max;
    long long value = 0;
    for (qsizetype i = begin; i < end; ++i) {
        const char c = line[i];
        if (c < '0' || c > '9')
            return std::nullopt;
        const int digit = c - '0';
        // For max 100 and "101": after "10" the value is -10, then (-100 + 1) / 10 = -9, and -10 <
        // -9 rejects the number.
        if (value < (limit + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
        if (value < limit)
            return std::nullopt;
    }
    if (!negative) {
        value = -value;
    }
    // This catches values that the limit alone lets through, such as "0" when min is 1.
    if (value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace morrowtone::settings_layout
