// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How the window's controls show and write the model's fields: a check box
// shows a check value (0, 1 or 2) and writes it back on every change, a text
// box its text, a time box its time.

#include "engine/week_schedule.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QTimeEdit>

namespace morrowtone {

inline Qt::CheckState toQtCheckState(CheckValue v)
{
    switch (v) {
    case kChecked:
        return Qt::Checked;
    case kGrayed:
        return Qt::PartiallyChecked;
    default:
        return Qt::Unchecked;
    }
}

inline CheckValue fromQtCheckState(int state)
{
    switch (state) {
    case Qt::Checked:
        return kChecked;
    case Qt::PartiallyChecked:
        return kGrayed;
    default:
        return kUnchecked;
    }
}

// A value the box cannot show leaves it as it was.
inline void showCheck(QCheckBox *box, CheckValue v)
{
    if (isValidCheckValue(v))
        box->setCheckState(toQtCheckState(v));
}

inline void bindCheck(QCheckBox *box, CheckValue &field)
{
    QObject::connect(box, &QCheckBox::stateChanged, box, [&field](int state) { field = fromQtCheckState(state); });
}

inline void bindText(QLineEdit *edit, QString &field)
{
    QObject::connect(edit, &QLineEdit::textChanged, edit, [&field](const QString &text) { field = text; });
}

inline void bindTime(QTimeEdit *box, QTime &field)
{
    QObject::connect(box, &QTimeEdit::timeChanged, box, [&field](QTime t) { field = t; });
}

} // namespace morrowtone
