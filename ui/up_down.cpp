// SPDX-License-Identifier: GPL-3.0-or-later
#include "up_down.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>

namespace morrowtone {

UpDown::UpDown(QWidget *parent) : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    up_->setAccessibleName(QCoreApplication::translate("morrowtone::UpDown", "Step Up"));
    down_->setAccessibleName(QCoreApplication::translate("morrowtone::UpDown", "Step Down"));
    // NoFocus keeps keyboard focus in the buddy box; auto-repeat turns a held arrow into repeated
    // clicked signals, each one step.
    for (QToolButton *b : {up_, down_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(up_, &QToolButton::clicked, this, [this] { stepBy(1); });
    connect(down_, &QToolButton::clicked, this, [this] { stepBy(-1); });
}

void UpDown::stepBy(int steps)
{
    int current = value_;
    if (buddy_) {
        bool ok = false;
        // The number in the box takes precedence over value_; text such as "" or "abc" fails
        // toInt, so value_ is used.
        const int typed = buddy_->text().trimmed().toInt(&ok);
        if (ok)
            current = typed;
    }
    // std::clamp needs low <= high; with minimum 5 and maximum 3 the range becomes 5..5 instead.
    // With 1..10, value 10 stepped up stays 10.
    const int high = std::max(minimum_, maximum_);
    value_ = std::clamp(current + steps, minimum_, high);
    if (buddy_)
        buddy_->setText(QString::number(value_));
}

void UpDown::resizeEvent(QResizeEvent *)
{
    // An odd height gives the spare pixel to the down arrow: 21 splits into 10 above and 11 below.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

} // namespace morrowtone
