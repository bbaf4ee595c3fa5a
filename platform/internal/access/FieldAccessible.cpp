/*
 * Serves a one-line edit field's text to screen readers through the toolkit's text and editable
 * text interfaces, always over the text as displayed, so a password field reads as its mask.
 * Offsets from callers are clamped to the shown length before use, pieces such as words or lines
 * come from FindTextItem, and edits are refused on a read-only field and applied by setting the
 * whole field text.
 */
#include "platform/internal/access/FieldAccessible.h"

#include "platform/internal/access/TextItems.h"

#include <QFontMetricsF>
#include <QLineEdit>

#include <algorithm>

FieldAccessible::FieldAccessible(QLineEdit& field)
    : QAccessibleWidget(&field, QAccessible::EditableText)
{
}

QLineEdit& FieldAccessible::Field() const
{
    return *static_cast<QLineEdit*>(widget());
}

// A password field shows its mask, and so do screen readers.
QString FieldAccessible::Shown() const
{
    return Field().displayText();
}

int FieldAccessible::Clamp(int offset) const
{
    // Offsets run from 0 to the length inclusive, the last being the place after the final
    // character: with 5 characters shown, -3 becomes 0 and 9 becomes 5.
    return std::clamp(offset, 0, characterCount());
}

void* FieldAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    if (type == QAccessible::EditableTextInterface) {
        return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State FieldAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = true;
    state.readOnly = Field().isReadOnly();
    // Any echo mode other than normal, no echo included, marks the field as a password edit.
    state.passwordEdit = Field().echoMode() != QLineEdit::Normal;
    state.selectableText = true;
    return state;
}

QString FieldAccessible::text(QAccessible::Text type) const
{
    return type == QAccessible::Value ? Shown() : QAccessibleWidget::text(type);
}

void FieldAccessible::setText(QAccessible::Text type, const QString& text)
{
    if (type != QAccessible::Value) {
        QAccessibleWidget::setText(type, text);
        return;
    }
    if (!Field().isReadOnly()) {
        Field().setText(text);
    }
}

void FieldAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = 0;
    // A line edit has at most one selection, so only index 0 answers; otherwise the range stays 0
    // to 0.
    if (selectionIndex != 0 || !Field().hasSelectedText()) {
        return;
    }
    *startOffset = Field().selectionStart();
    *endOffset = Field().selectionEnd();
}

int FieldAccessible::selectionCount() const
{
    return Field().hasSelectedText() ? 1 : 0;
}

void FieldAccessible::addSelection(int startOffset, int endOffset)
{
    setSelection(0, startOffset, endOffset);
}

void FieldAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0) {
        Field().deselect();
    }
}

void FieldAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    const int start = Clamp(startOffset);
    // Clamped ends keep the selection inside the text; an end before the start gives a negative
    // length, which QLineEdit accepts.
    Field().setSelection(start, Clamp(endOffset) - start);
}

int FieldAccessible::cursorPosition() const
{
    return Field().cursorPosition();
}

void FieldAccessible::setCursorPosition(int position)
{
    Field().setCursorPosition(Clamp(position));
}

QString FieldAccessible::text(int startOffset, int endOffset) const
{
    const int start = Clamp(startOffset);
    // A reversed range gives an empty string rather than a negative length: start 4 and end 2
    // return nothing.
    return Shown().mid(start, std::max(Clamp(endOffset) - start, 0));
}

// Offset -2 is the cursor's place.
QString FieldAccessible::Piece(int offset, QAccessible::TextBoundaryType boundaryType, TextItemPlace place,
                               int* startOffset, int* endOffset) const
{
    const QString shown = Shown();
    // A negative start from FindTextItem means no item; it is passed back to the caller as it is
    // and yields an empty string.
    const TextItem item = FindTextItem(shown, offset == -2 ? cursorPosition() : offset, boundaryType, place);
    *startOffset = item.start;
    *endOffset = item.end;
    return item.start < 0 ? QString() : shown.mid(item.start, item.end - item.start);
}

QString FieldAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                          int* endOffset) const
{
    return Piece(offset, boundaryType, TextItemPlace::Before, startOffset, endOffset);
}

QString FieldAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                         int* endOffset) const
{
    return Piece(offset, boundaryType, TextItemPlace::After, startOffset, endOffset);
}

QString FieldAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                                      int* endOffset) const
{
    return Piece(offset, boundaryType, TextItemPlace::At, startOffset, endOffset);
}

int FieldAccessible::characterCount() const
{
    return static_cast<int>(Shown().size());
}

// The field tells where it draws its cursor, scrolled and aligned as shown; a
// character lies as far from it as the text between them is wide.
QRect FieldAccessible::characterRect(int offset) const
{
    const QString shown = Shown();
    // Only offsets of existing characters have a box; the place after the last one gets an empty
    // rectangle.
    if (offset < 0 || offset >= shown.size()) {
        return QRect();
    }
    const QRectF cursor = Field().inputMethodQuery(Qt::ImCursorRectangle).toRectF();
    const QFontMetricsF metrics(Field().font());
    // With the cursor at 3 and offset 5, left lies right of the cursor's centre by the width of
    // the characters at 3 and 4.
    const qreal left = cursor.center().x() + metrics.horizontalAdvance(shown.left(offset))
        - metrics.horizontalAdvance(shown.left(cursorPosition()));
    const QRectF character(left, cursor.top(), metrics.horizontalAdvance(shown.mid(offset, 1)), metrics.height());
    // Accessible rectangles are in screen coordinates, so the box moves from field coordinates by
    // the field's global origin.
    return character.toAlignedRect().translated(Field().mapToGlobal(QPoint(0, 0)));
}

int FieldAccessible::offsetAtPoint(const QPoint& point) const
{
    return Field().cursorPositionAt(Field().mapFromGlobal(point));
}

void FieldAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    // The field scrolls to keep its cursor in view: the end first, then the start.
    Field().setCursorPosition(Clamp(endIndex));
    Field().setCursorPosition(Clamp(startIndex));
}

QString FieldAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    const int length = characterCount();
    // The field has no formatting, so one attribute run covers the whole text; offset -1 and any
    // offset from 0 to the length fall inside it, others get -1 bounds.
    const bool inside = offset == -1 || (offset >= 0 && offset <= length);
    *startOffset = inside ? 0 : -1;
    *endOffset = inside ? length : -1;
    return QString();
}

void FieldAccessible::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

void FieldAccessible::insertText(int offset, const QString& text)
{
    replaceText(offset, offset, text);
}

void FieldAccessible::replaceText(int startOffset, int endOffset, const QString& text)
{
    if (Field().isReadOnly()) {
        return;
    }
    const int start = Clamp(startOffset);
    // An end before the start becomes the start, so a reversed range inserts without deleting;
    // setText then replaces the whole contents.
    const int end = std::max(Clamp(endOffset), start);
    Field().setText(Field().text().replace(start, end - start, text));
}
