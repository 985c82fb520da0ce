// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_style.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace morrowtone {

namespace {

// The caption starts this far from the frame's left edge, with this much
// free line on each side of its text.
constexpr int kCaptionIndent = 6;
constexpr int kCaptionGap = 2;
// The etched border: a shadow line and a light line.
constexpr int kBorderWidth = 2;

// Frames with a check box in the caption keep the application style's look.
bool ownFrame(QStyle::ComplexControl control, const QStyleOptionComplex *option)
{
    return control == QStyle::CC_GroupBox && qstyleoption_cast<const QStyleOptionGroupBox *>(option)
        && !(option->subControls & QStyle::SC_GroupBoxCheckBox);
}

} // namespace

FrameStyle::FrameStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

QRect FrameStyle::subControlRect(ComplexControl control, const QStyleOptionComplex *option, SubControl part,
                                 const QWidget *widget) const
{
    if (!ownFrame(control, option))
        return QProxyStyle::subControlRect(control, option, part, widget);
    const auto *box = static_cast<const QStyleOptionGroupBox *>(option);
    const QRect whole = box->rect;
    const int captionHeight = box->text.isEmpty() ? 0 : box->fontMetrics.height();
    const int captionWidth = box->fontMetrics.horizontalAdvance(box->text) + 2 * kCaptionGap;
    const QRect caption = box->text.isEmpty()
        ? QRect()
        : QRect(whole.left() + kCaptionIndent, whole.top(), std::min(captionWidth, whole.width() - 2 * kCaptionIndent),
                captionHeight);
    // The top line runs through the middle of the caption.
    const QRect border = whole.adjusted(0, captionHeight / 2, 0, 0);
    switch (part) {
    case SC_GroupBoxFrame:
        return border;
    case SC_GroupBoxLabel:
        return visualRect(box->direction, whole, caption);
    case SC_GroupBoxContents: {
        const int top = std::max(whole.top() + captionHeight, border.top() + kBorderWidth);
        return QRect(QPoint(whole.left() + kBorderWidth, top),
                     QPoint(whole.right() - kBorderWidth, whole.bottom() - kBorderWidth));
    }
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

void FrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex *option, QPainter *painter,
                                    const QWidget *widget) const
{
    if (!ownFrame(control, option)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const auto *box = static_cast<const QStyleOptionGroupBox *>(option);
    const QRect border = subControlRect(control, option, SC_GroupBoxFrame, widget);
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);

    if (box->subControls & SC_GroupBoxFrame) {
        painter->save();
        if (!caption.isEmpty()) {
            QRegion outsideCaption(box->rect);
            outsideCaption -= caption;
            painter->setClipRegion(outsideCaption);
        }
        // Sunken with no middle line: the etched look of a classic frame.
        qDrawShadeRect(painter, border, box->palette, true, 1, 0);
        painter->restore();
    }
    if ((box->subControls & SC_GroupBoxLabel) && !caption.isEmpty()) {
        int flags = Qt::AlignCenter | Qt::TextShowMnemonic;
        if (!styleHint(SH_UnderlineShortcut, option, widget))
            flags |= Qt::TextHideMnemonic;
        drawItemText(painter, caption, flags, box->palette, box->state & State_Enabled, box->text,
                     QPalette::WindowText);
    }
}

QStyle *frameStyle()
{
    static QPointer<FrameStyle> style;
    if (!style) {
        style = new FrameStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

} // namespace morrowtone
