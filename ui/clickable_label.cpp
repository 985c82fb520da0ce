// SPDX-License-Identifier: GPL-3.0-or-later
#include "clickable_label.h"

#include <QMouseEvent>

namespace morrowtone {

void ClickableLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

} // namespace morrowtone
