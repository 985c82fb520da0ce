// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTimeEdit>

namespace morrowtone {

// A time-of-day entry box showing hours, minutes, seconds and the day half
// in the locale's long time format, without any time-zone part.
class TimeBox : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeBox(const QTime &initial, const QLocale &locale = QLocale(), QWidget *parent = nullptr);
};

} // namespace morrowtone
