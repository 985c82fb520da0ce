// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_box.h"

#include "time_box_accessible.h"

#include "engine/time_text.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include <utility>

namespace morrowtone {

namespace {

// A key that types text: a printable character, with no command modifier.
bool typesText(const QKeyEvent *event)
{
    constexpr auto commandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    return !event->text().isEmpty() && event->text().front().isPrint() && !(event->modifiers() & commandModifiers);
}

bool erases(const QKeyEvent *event)
{
    return (event->key() == Qt::Key_Backspace || event->key() == Qt::Key_Delete)
        && !(event->modifiers() & ~Qt::KeypadModifier);
}

// The English day period however it was typed, after the time with or
// without a blank, with or without full stops: "6:30pm", "6:30 p.m."
// become "6:30 PM".
QString tidyDayPeriod(const QString &text)
{
    static const QRegularExpression period(QStringLiteral("^(.*\\d)\\s*([ap])\\.?\\s*m\\.?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = period.match(text.trimmed());
    if (!m.hasMatch())
        return text;
    return m.captured(1) + u' ' + m.captured(2).toUpper() + u'M';
}

} // namespace

TimeBox::TimeBox(const QTime &initial, const QLocale &locale, QWidget *parent) : QTimeEdit(parent)
{
    // First: the settings below tell a screen reader of their changes, which
    // has the box's interface made, and that must be the time box's own.
    makeAccessible(this);
    setLocale(locale);
    setDisplayFormat(longTimeFormat(locale));
    setTime(initial);
    setWrapping(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

bool TimeBox::wholeTextSelected() const
{
    const QLineEdit *edit = lineEdit();
    return !edit->text().isEmpty() && edit->selectionStart() == 0 && edit->selectedText().size() == edit->text().size();
}

void TimeBox::keyPressEvent(QKeyEvent *event)
{
    if (typingWholeTime_) {
        typedTimeKey(event);
        return;
    }
    if ((typesText(event) || erases(event)) && (wholeTextSelected() || lineEdit()->text().isEmpty())) {
        beginTypedTime();
        lineEdit()->event(event);
        return;
    }
    if (currentSection() == AmPmSection && typesText(event)) {
        if (typedDayHalf(event->text())) {
            event->accept();
            return;
        }
    } else {
        dayHalfTyped_.clear();
    }
    const int sectionBefore = currentSectionIndex();
    QTimeEdit::keyPressEvent(event);
    movedOnByItself_ = typesText(event) && hasFocus() && currentSectionIndex() != sectionBefore;
}

// In the day-half field, letters that begin only one of the locale's two
// names ("p" or "pm" for "PM") pick that half at once; letters that begin
// both wait for the next one. QTimeEdit alone would wait for the whole name
// and drop a lone "p" when the box is left.
bool TimeBox::typedDayHalf(const QString &typed)
{
    dayHalfTyped_ += typed;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const bool am = locale().amText().startsWith(dayHalfTyped_, Qt::CaseInsensitive);
        const bool pm = locale().pmText().startsWith(dayHalfTyped_, Qt::CaseInsensitive);
        if (am && pm)
            return true;
        if (am || pm) {
            const QTime t = time();
            setTime(QTime(t.hour() % 12 + (pm ? 12 : 0), t.minute(), t.second()));
            setSelectedSection(AmPmSection);
            return true;
        }
        dayHalfTyped_ = typed; // no name begins so: start again from this letter
    }
    dayHalfTyped_.clear();
    return false;
}

void TimeBox::typedTimeKey(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        commitTypedTime();
        selectAll();
        // As a QTimeEdit does: the key goes on to the window (a default
        // button), and the edit counts as finished.
        event->ignore();
        emit editingFinished();
        return;
    case Qt::Key_Escape:
        cancelTypedTime();
        selectAll();
        event->accept();
        return;
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        commitTypedTime();
        QTimeEdit::keyPressEvent(event);
        return;
    default:
        lineEdit()->event(event);
        return;
    }
}

// Tab and Backtab come here before any key handler sees them.
bool TimeBox::focusNextPrevChild(bool next)
{
    if (typingWholeTime_) {
        // A whole time is done: commit it and leave the box.
        commitTypedTime();
        return QWidget::focusNextPrevChild(next);
    }
    if (next && std::exchange(movedOnByItself_, false))
        return true; // the box already moved to the next field by itself
    movedOnByItself_ = false;
    return QTimeEdit::focusNextPrevChild(next);
}

void TimeBox::inputMethodEvent(QInputMethodEvent *event)
{
    if (!typingWholeTime_ && (!event->commitString().isEmpty() || !event->preeditString().isEmpty())
        && (wholeTextSelected() || lineEdit()->text().isEmpty()))
        beginTypedTime();
    QTimeEdit::inputMethodEvent(event);
}

void TimeBox::focusOutEvent(QFocusEvent *event)
{
    movedOnByItself_ = false;
    dayHalfTyped_.clear();
    if (typingWholeTime_)
        commitTypedTime();
    QTimeEdit::focusOutEvent(event);
}

void TimeBox::stepBy(int steps)
{
    movedOnByItself_ = false;
    if (typingWholeTime_)
        commitTypedTime();
    QTimeEdit::stepBy(steps);
}

QValidator::State TimeBox::validate(QString &text, int &pos) const
{
    // A time being typed whole is any text until it is committed.
    if (typingWholeTime_)
        return QValidator::Intermediate;
    return QTimeEdit::validate(text, pos);
}

void TimeBox::fixup(QString &text) const
{
    if (!typingWholeTime_)
        QTimeEdit::fixup(text);
}

void TimeBox::beginTypedTime()
{
    typingWholeTime_ = true;
    movedOnByItself_ = false;
    // The QTimeEdit underneath reads its text field by field as it changes;
    // a whole time is only read once it is committed.
    lineEdit()->blockSignals(true);
}

void TimeBox::endTypedTime()
{
    typingWholeTime_ = false;
    lineEdit()->blockSignals(false);
}

void TimeBox::commitTypedTime()
{
    const QString typed = lineEdit()->text();
    endTypedTime();
    // Shows the time again in the box's own format, or the previous time
    // when the text is no time.
    setTime(parseTime(tidyDayPeriod(typed), locale()).value_or(time()));
}

void TimeBox::cancelTypedTime()
{
    endTypedTime();
    setTime(time());
}

} // namespace morrowtone
