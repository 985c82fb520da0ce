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
    // A filter on the application object sees events for every object, native windows included,
    // before their receivers do.
    QCoreApplication::instance()->installEventFilter(this);
}

KeyPreview::~KeyPreview()
{
    // The application object may already be destroyed when this object goes after it.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(this);
}

bool KeyPreview::eventFilter(QObject *watched, QEvent *event)
{
    // A key reaches the native window once, before the window hands it to
    // the focused widget (where it may propagate to parents again).
    const QEvent::Type type = event->type();
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || !watched->isWindowType()
        || watched != window_.windowHandle())
        return false;
    const auto *key = static_cast<QKeyEvent *>(event);
    // While the dismissing key is held, its repeats and release are swallowed; any other key press
    // ends the hold.
    if (heldDismissingKey_ != 0) {
        if (key->key() == heldDismissingKey_ && key->isAutoRepeat())
            return true;
        if (key->key() == heldDismissingKey_ && type == QEvent::KeyRelease) {
            heldDismissingKey_ = 0;
            return true;
        }
        if (type == QEvent::KeyPress)
            heldDismissingKey_ = 0;
    }
    if (type != QEvent::KeyPress)
        return false;
    // Read before keyDown(), so the key is swallowed only when the alarm was ringing as it
    // arrived.
    const bool ringing = engine_.isRinging();
    engine_.keyDown();
    // Only keys that produce text count as presses; modifiers reach keyDown() alone.
    if (!key->text().isEmpty())
        engine_.keyPress();
    if (!ringing)
        return false;
    heldDismissingKey_ = key->key();
    return true;
}

} // namespace morrowtone
