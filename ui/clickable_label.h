// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace morrowtone {

// A label that acts as a link: a left-button click released over it, or
// Enter or Space while it has the keyboard focus, activates it. Tab reaches
// it (a click does not take the focus), and it shows a focus frame around
// its text while focused. Screen readers see a link named by its whole text
// with a "press" action.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(const QString &text, QWidget *parent = nullptr);

    // What a click does: emits clicked().
    void activate();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

} // namespace morrowtone
