// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickable_label.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace morrowtone {

namespace {

constexpr int kFocusFrameRoom = 2;

// The label as a screen reader sees it: a link, named by its whole text
// (a shortened text's whole form is its tooltip), that can be pressed.
class LinkAccessible final : public QAccessibleWidget {
public:
    explicit LinkAccessible(ClickableLabel *label) : QAccessibleWidget(label, QAccessible::Link) {}

    QString text(QAccessible::Text kind) const override
    {
        if (kind != QAccessible::Name)
            return QAccessibleWidget::text(kind);
        const auto *l = static_cast<const ClickableLabel *>(widget());
        if (!l->accessibleName().isEmpty())
            return l->accessibleName();
        return l->toolTip().isEmpty() ? l->text() : l->toolTip();
    }

    QStringList actionNames() const override { return QStringList(pressAction()) + QAccessibleWidget::actionNames(); }

    void doAction(const QString &name) override
    {
        if (name == pressAction())
            static_cast<ClickableLabel *>(widget())->activate();
        else
            QAccessibleWidget::doAction(name);
    }
};

QAccessibleInterface *linkAccessible(const QString &className, QObject *object)
{
    if (className == QLatin1String(ClickableLabel::staticMetaObject.className()) && object->isWidgetType())
        return new LinkAccessible(static_cast<ClickableLabel *>(object));
    return nullptr;
}

} // namespace

ClickableLabel::ClickableLabel(const QString &text, QWidget *parent) : QLabel(text, parent)
{
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(linkAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    setFocusPolicy(Qt::TabFocus);
    // Room beside the text for the focus frame.
    setContentsMargins(kFocusFrameRoom, 0, kFocusFrameRoom, 0);
}

void ClickableLabel::activate() { emit clicked(); }

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        activate();
    QLabel::mouseReleaseEvent(event);
}

void ClickableLabel::keyPressEvent(QKeyEvent *event)
{
    const bool plain = !(event->modifiers() & ~Qt::KeypadModifier);
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        if (plain) {
            if (!event->isAutoRepeat())
                activate();
            event->accept();
            return;
        }
        break;
    default:
        break;
    }
    QLabel::keyPressEvent(event);
}

void ClickableLabel::paintEvent(QPaintEvent *event)
{
    QLabel::paintEvent(event);
    if (!hasFocus())
        return;
    // A frame just around the text, kept within the label.
    const QRect textRect = style()->itemTextRect(fontMetrics(), contentsRect(), int(alignment()), isEnabled(), text());
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // Only the keyboard gives this label the focus, so the frame is always
    // due (some styles draw it only after keyboard navigation).
    option.state |= QStyle::State_KeyboardFocusChange;
    option.rect = textRect.adjusted(-kFocusFrameRoom, -1, kFocusFrameRoom, 1).intersected(rect());
    option.backgroundColor = palette().color(backgroundRole());
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

} // namespace morrowtone
