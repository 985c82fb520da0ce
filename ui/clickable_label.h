// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

namespace morrowtone {

// A plain label that reports a left-button click released over it.
class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
};

} // namespace morrowtone
