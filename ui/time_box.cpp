// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_box.h"

#include "engine/time_text.h"

namespace morrowtone {

TimeBox::TimeBox(const QTime &initial, const QLocale &locale, QWidget *parent) : QTimeEdit(parent)
{
    setLocale(locale);
    setDisplayFormat(longTimeFormat(locale));
    setTime(initial);
    setWrapping(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

} // namespace morrowtone
