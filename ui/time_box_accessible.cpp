// SPDX-License-Identifier: GPL-3.0-or-later
#include "time_box_accessible.h"

#include "time_box.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QLineEdit>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <utility>

namespace morrowtone {

namespace {

// The piece of text around offset that a boundary of the given kind
// delimits: its start and end, as the text interface reports them.
std::pair<int, int> pieceAt(const QString &text, int offset, QAccessible::TextBoundaryType type)
{
    // Line, paragraph and no-boundary requests, and an empty text, all get the whole text, since
    // the edit line holds a single line; "11:45:10 PM" at any offset gives {0, 11}.
    const int length = static_cast<int>(text.size());
    if (type == QAccessible::NoBoundary || type == QAccessible::LineBoundary || type == QAccessible::ParagraphBoundary
        || length == 0)
        return {0, length}; // one line
    // Word and sentence requests use the matching finder kinds; every other type, the character
    // boundary included, uses grapheme clusters, so a character piece never splits a combined
    // character.
    const auto kind = type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
        : type == QAccessible::SentenceBoundary         ? QTextBoundaryFinder::Sentence
                                                        : QTextBoundaryFinder::Grapheme;
    QTextBoundaryFinder finder(kind, text);
    // Clamping keeps an offset outside the text, as a screen reader may send, on the text's first
    // or last position.
    finder.setPosition(std::clamp(offset, 0, length));
    // At the very end no piece follows the position, so the finder steps back and the last piece
    // is reported: offset 11 in "11:45:10 PM" by character gives {10, 11}, "M".
    if (finder.position() == length)
        finder.toPreviousBoundary();
    // On a boundary the piece starts right there; inside a piece it starts at the boundary before.
    // toPreviousBoundary gives -1 when there is none, which the return raises to 0.
    const int start
        = finder.isAtBoundary() ? static_cast<int>(finder.position()) : static_cast<int>(finder.toPreviousBoundary());
    finder.setPosition(start);
    // toNextBoundary gives -1 when no boundary follows, which the return turns into the text's
    // length.
    const int end = static_cast<int>(finder.toNextBoundary());
    return {std::max(start, 0), end < 0 ? length : end};
}

// A spin box whose text, its reading and its editing are its edit line's,
// stepped field by field.
class TimeBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
public:
    explicit TimeBoxAccessible(QWidget *box) : QAccessibleWidget(box, QAccessible::SpinBox) {}

    // The Value text is the edit line's text, the time exactly as shown; name, description and the
    // rest come from the widget interface.
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return edit() ? edit()->text() : QString();
        return QAccessibleWidget::text(t);
    }

    // Each pointer is cast to its own base first because the three bases sit at different places
    // in the object; handing out this as a plain void pointer would point at the wrong one.
    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t); // no value interface
    }

    // The actions: the widget's own and the steps, which the arrow keys
    // also take.
    QStringList actionNames() const override
    {
        // doAction and keyBindingsForAction compare against these same two names, so all three
        // must stay in step.
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString &action) override
    {
        // stepUp and stepDown reach TimeBox::stepBy, so a screen reader's step moves the time as
        // the arrow keys do.
        if (action == increaseAction())
            box()->stepUp();
        else if (action == decreaseAction())
            box()->stepDown();
        else
            QAccessibleWidget::doAction(action);
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action == increaseAction())
            return {QKeySequence(Qt::Key_Up).toString(QKeySequence::NativeText)};
        if (action == decreaseAction())
            return {QKeySequence(Qt::Key_Down).toString(QKeySequence::NativeText)};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

    // The text interface, on the edit line.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // A line edit has at most one selection, so only index 0 can report one; any other index,
        // or nothing selected, reports 0..0.
        if (index == 0 && edit() && edit()->hasSelectedText()) {
            *start = edit()->selectionStart();
            *end = edit()->selectionEnd();
        }
    }
    int selectionCount() const override { return edit() && edit()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int index) override
    {
        if (index == 0 && edit())
            edit()->deselect();
    }
    void setSelection(int index, int start, int end) override
    {
        // The interface passes start and end, while QLineEdit::setSelection takes a start and a
        // length, hence end - start.
        if (index == 0 && edit())
            edit()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return edit() ? edit()->cursorPosition() : 0; }
    void setCursorPosition(int position) override
    {
        if (edit())
            edit()->setCursorPosition(position);
    }
    QString text(int start, int end) const override
    {
        return edit() ? edit()->text().mid(start, end - start) : QString();
    }
    // The piece before is the one holding the character just ahead of the current piece's start:
    // offset 3 in "11:45:10 PM" by character is {3, 4}, so the piece before is {2, 3}, ":". At the
    // text's start there is none, reported as -1..-1 with empty text.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const QString all = text(QAccessible::Value);
        const int before = pieceAt(all, offset, type).first;
        return pieceText(all, before > 0 ? pieceAt(all, before - 1, type) : std::pair{-1, -1}, start, end);
    }
    // The piece after starts where the current piece ends; when that end is the text's length,
    // -1..-1 and empty text are reported.
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const QString all = text(QAccessible::Value);
        const int after = pieceAt(all, offset, type).second;
        return pieceText(all, after < all.size() ? pieceAt(all, after, type) : std::pair{-1, -1}, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const QString all = text(QAccessible::Value);
        return pieceText(all, pieceAt(all, offset, type), start, end);
    }
    int characterCount() const override { return edit() ? static_cast<int>(edit()->text().size()) : 0; }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &point) const override
    {
        // The screen point is mapped into the edit line's own coordinates before asking for the
        // caret position there; with no edit line the answer is -1.
        return edit() ? edit()->cursorPositionAt(edit()->mapFromGlobal(point)) : -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = *end = offset;
        return {};
    }

    // Editing, as typing into the edit line would; the box reads the text
    // as it reads what is typed.
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    // A range outside the current text leaves the text untouched. deleteText and insertText both
    // come here, so inserting at the text's length appends.
    void replaceText(int start, int end, const QString &text) override
    {
        if (!edit() || start < 0 || end < start || end > edit()->text().size())
            return;
        edit()->setText(edit()->text().replace(start, end - start, text));
    }

private:
    // The factory makes this interface only for a widget whose class name is TimeBox's, which is
    // what makes this cast hold.
    TimeBox *box() const { return static_cast<TimeBox *>(widget()); }
    // The edit line is looked up anew on each call, among direct children only, and may be null;
    // every caller checks for that.
    QLineEdit *edit() const { return widget()->findChild<QLineEdit *>(QString(), Qt::FindDirectChildrenOnly); }

    // A start of -1 marks no piece: the out-parameters get -1..-1 and the text is empty.
    static QString pieceText(const QString &all, std::pair<int, int> piece, int *start, int *end)
    {
        *start = piece.first;
        *end = piece.second;
        return piece.first < 0 ? QString() : all.mid(piece.first, piece.second - piece.first);
    }
};

QAccessibleInterface *timeBoxFactory(const QString &className, QObject *object)
{
    // For any other class, or a non-widget, null lets Qt ask other factories or make its own
    // interface.
    if (className == QLatin1String(TimeBox::staticMetaObject.className()) && object && object->isWidgetType())
        return new TimeBoxAccessible(static_cast<QWidget *>(object));
    return nullptr;
}

} // namespace

void makeAccessible(TimeBox *box)
{
    // The lambda runs once per process, however many boxes call this, so the factory is installed
    // only once.
    static const bool installed = [] {
        QAccessible::installFactory(timeBoxFactory);
        return true;
    }();
    Q_UNUSED(installed);
    // The query makes an interface if none exists; when it is already one of ours, nothing more is
    // done.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(box);
    if (made && !dynamic_cast<TimeBoxAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made)); // the next question makes the box's own
}

} // namespace morrowtone
