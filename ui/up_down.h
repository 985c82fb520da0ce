// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace morrowtone {

// Up and down arrows attached to a text box. A click reads the number in the
// box (or, when the box holds no number, the last value written), steps it by
// one within [minimum, maximum] and writes it back. The box itself accepts
// any text.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget *parent = nullptr);

    void setBuddy(QLineEdit *buddy) { buddy_ = buddy; }
    QLineEdit *buddy() const { return buddy_; }

    void setMinimum(int minimum) { minimum_ = minimum; }
    void setMaximum(int maximum) { maximum_ = maximum; }
    int minimum() const { return minimum_; }
    int maximum() const { return maximum_; }
    int value() const { return value_; }

    // One arrow click: +1 up, -1 down.
    void stepBy(int steps);

    QToolButton *upButton() const { return up_; }
    QToolButton *downButton() const { return down_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLineEdit *buddy_ = nullptr;
    QToolButton *up_;
    QToolButton *down_;
    int minimum_ = 1;
    int maximum_ = 10;
    int value_ = 1;
};

} // namespace morrowtone
