// SPDX-License-Identifier: GPL-3.0-or-later
#include "key_preview.h"

#include "engine/alarm_engine.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

namespace morrowtone {

KeyPreview::KeyPreview(QWidget &window, AlarmEngine &engine, QObject *parent)
    : QObject(parent), window_(window), engine_(engine)
{
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the native window once, before the window hands it to
    // the focused widget (where it may propagate to parents again).
    if (event->type() == QEvent::KeyPress && watched->isWindowType()
        && watched == window_.windowHandle()) {
        engine_.keyDown();
        if (!static_cast<QKeyEvent *>(event)->text().isEmpty())
            engine_.keyPress();
    }
    return false;
}

} // namespace morrowtone
