// SPDX-License-Identifier: MIT
// Torvane — a read-only text field as a screen reader sees it: text to read and select, never to change.
#include "AccessibleField.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>

namespace torvane::reader {

namespace {

// QLineEdit's own space between its frame and its text, which it does not publish.
constexpr int kTextMargin = 2;

} // namespace

AccessibleField::AccessibleField(QLineEdit* field)
    : AccessibleElement(field, QAccessible::EditableText)
{
}

QLineEdit* AccessibleField::field() const { return static_cast<QLineEdit*>(widget()); }

void* AccessibleField::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return AccessibleElement::interface_cast(type);
}

QString AccessibleField::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return field()->text();
    return AccessibleElement::text(t);
}

QAccessible::State AccessibleField::state() const
{
    QAccessible::State state = AccessibleElement::state();
    state.readOnly = true;
    state.editable = false;
    state.selectableText = true;
    return state;
}

QString AccessibleField::text(int startOffset, int endOffset) const
{
    return field()->text().mid(startOffset, endOffset - startOffset);
}

int AccessibleField::characterCount() const { return int(field()->text().size()); }

int AccessibleField::cursorPosition() const { return field()->cursorPosition(); }

int AccessibleField::selectionCount() const { return field()->hasSelectedText() ? 1 : 0; }

void AccessibleField::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || !field()->hasSelectedText())
        return;
    *startOffset = field()->selectionStart();
    *endOffset = *startOffset + int(field()->selectedText().size());
}

// Where a left-aligned line edit draws the character, in screen coordinates.
QRect AccessibleField::characterRect(int offset) const
{
    const QString text = field()->text();
    if (offset < 0 || offset >= text.size())
        return {};
    const QFontMetrics metrics(field()->font());
    const int frame =
        field()->hasFrame() ? field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field()) : 0;
    const int left = frame + field()->textMargins().left() + kTextMargin + metrics.horizontalAdvance(text.left(offset));
    const int top = (field()->height() - metrics.height()) / 2;
    const QRect local(left, top, metrics.horizontalAdvance(text.at(offset)), metrics.height());
    return QRect(field()->mapToGlobal(local.topLeft()), local.size());
}

int AccessibleField::offsetAtPoint(const QPoint& point) const
{
    for (int offset = 0; offset < characterCount(); ++offset) {
        if (characterRect(offset).contains(point))
            return offset;
    }
    return -1;
}

// One run without attributes over the whole text.
QString AccessibleField::attributes(int, int* startOffset, int* endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

void AccessibleField::setCursorPosition(int position)
{
    if (shows())
        field()->setCursorPosition(position);
}

void AccessibleField::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0 && shows())
        field()->setSelection(startOffset, endOffset - startOffset);
}

void AccessibleField::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0 && shows())
        field()->deselect();
}

void AccessibleField::scrollToSubstring(int, int) { }

// A click on a field gives it the focus, if it takes any.
QString AccessibleField::clickAction() const
{
    return field()->focusPolicy() & Qt::ClickFocus ? setFocusAction() : QString();
}

void AccessibleField::click() { field()->setFocus(Qt::MouseFocusReason); }

} // namespace torvane::reader
