// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QtMath>

namespace morrowtone {

// Converts the window's design units, twips (1440 to the inch, 15 to the
// pixel at 96 dots per inch), into pixels at the screen's logical DPI.
class TwipScale {
public:
    explicit TwipScale(double logicalDpi = 96.0) : dpi_(logicalDpi > 0 ? logicalDpi : 96.0) {}

    int px(int twips) const { return qRound(twips * dpi_ / 1440.0); }
    QRect rect(int left, int top, int width, int height) const
    {
        return QRect(px(left), px(top), px(width), px(height));
    }
    double dpi() const { return dpi_; }

private:
    double dpi_;
};

} // namespace morrowtone
