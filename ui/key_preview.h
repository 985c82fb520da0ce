// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QWidget;

namespace morrowtone {

class AlarmEngine;

// Sees every key pressed in one top-level window before the focused control
// does, modifier keys included, and tells the alarm engine (which dismisses
// only while ringing). The key is never consumed. Keys typed into other
// windows or programs are not seen: only events addressed to this window's
// own native window count, and those arrive only while it is active.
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
};

} // namespace morrowtone
