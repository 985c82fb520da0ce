// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

namespace morrowtone {

// Turns a day's track text into a track number: blanks around it are ignored,
// an optional sign and fraction are allowed, halves round to the even
// neighbour, and the result must fit a signed 16-bit number. Anything else
// yields no number, and the firing then plays no CD track.
std::optional<std::int16_t> convertCdTrack(const QString &text);

} // namespace morrowtone
