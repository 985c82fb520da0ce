// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProxyStyle>

namespace morrowtone {

// The window's frames as the design draws them: an etched border whose top
// line runs through the middle of the caption, the caption interrupting it
// near the left end, and the contents starting right below the caption.
// Everything else is drawn by the application's style.
class FrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over a fresh copy of the application's style.
    FrameStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                         const QWidget *widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                            const QWidget *widget) const override;
};

// The one FrameStyle of the program, made on first use and owned by the
// application object.
QStyle *frameStyle();

} // namespace morrowtone
