// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLocale>
#include <QTimeEdit>

namespace morrowtone {

// A time-of-day entry box showing hours, minutes, seconds and the day half
// in the locale's long time format, without any time-zone part.
//
// It is edited two ways:
// - field by field, as any QTimeEdit: digits fill the selected field and the
//   box moves to the next field when one is complete. A Tab pressed right
//   after such a move selects that next field (the move already took the
//   user there) instead of skipping it;
// - as a whole: a key typed while the whole text is selected (or the box is
//   empty) starts a free text, read as a time when Enter, Tab or leaving the
//   box commits it. The locale's long and short formats, the 24-hour clock
//   and the English 12-hour clock ("11:45:10 PM", "6:30pm") are read. Text
//   that is no time puts the previous time back; Escape does too. While the
//   text is being typed the box keeps its previous time, so timeChanged only
//   ever carries a whole, committed time.
class TimeBox : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeBox(const QTime &initial, const QLocale &locale = QLocale(), QWidget *parent = nullptr);

    void stepBy(int steps) override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    QValidator::State validate(QString &text, int &pos) const override;
    void fixup(QString &text) const override;

private:
    bool wholeTextSelected() const;
    void beginTypedTime();
    void endTypedTime();
    void commitTypedTime();
    void cancelTypedTime();
    void typedTimeKey(QKeyEvent *event);
    bool typedDayHalf(const QString &typed);

    bool typingWholeTime_ = false;
    bool movedOnByItself_ = false;
    QString dayHalfTyped_;
};

} // namespace morrowtone
