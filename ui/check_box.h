// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QCheckBox>

namespace morrowtone {

// A check box that can show grayed (set from the settings only): a click on
// a grayed box unchecks it, and clicks toggle between unchecked and checked.
class CheckBox : public QCheckBox {
    Q_OBJECT
public:
    using QCheckBox::QCheckBox;

protected:
    void nextCheckState() override { setCheckState(checkState() == Qt::Unchecked ? Qt::Checked : Qt::Unchecked); }
};

} // namespace morrowtone
