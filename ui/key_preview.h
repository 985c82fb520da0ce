// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace morrowtone {

class AlarmEngine;

// Sees every key pressed in one top-level window before the focused control
// does, modifier keys included, and tells the alarm engine (which dismisses
// only while ringing). The key that silences a ringing alarm goes no further,
// nor do its repeats and its release while it is held: typed into a box it
// would change a setting. Any other key reaches the focused control as usual.
// Keys typed into other windows or programs are not seen: only events
// addressed to this window's own native window count, and those arrive only
// while it is active.
class KeyPreview : public QObject {
    Q_OBJECT
public:
    KeyPreview(QWidget &window, AlarmEngine &engine, QObject *parent = nullptr);
    ~KeyPreview() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget &window_;
    AlarmEngine &engine_;
    // The key that silenced the alarm while it is held, or 0.
    int heldDismissingKey_ = 0;
};

} // namespace morrowtone
