// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QtMath>

namespace morrowtone {

// A rectangle in the window's design units, twips: its left and top edges
// from its container's corner, its width and its height.
struct TwipRect {
    int left = 0, top = 0, width = 0, height = 0;

    constexpr int right() const { return left + width; }
    constexpr int bottom() const { return top + height; }
    // Whether `inner`, measured from this rectangle's corner, lies wholly
    // inside it.
    constexpr bool contains(const TwipRect &inner) const
    {
        return inner.left >= 0 && inner.top >= 0 && inner.right() <= width && inner.bottom() <= height;
    }
};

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
    QRect rect(const TwipRect &r) const { return rect(r.left, r.top, r.width, r.height); }
    double dpi() const { return dpi_; }

private:
    double dpi_;
};

} // namespace morrowtone
