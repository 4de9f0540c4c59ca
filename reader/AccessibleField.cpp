// SPDX-License-Identifier: MIT
// Torvane — a read-only text field as a screen reader sees it: text to read and select, never to change.
#include "AccessibleField.h"

#include <QFontMetrics>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QStyle>

#include <algorithm>
#include <cmath>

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
    QAccessible::State state = AccessibleElement::state(); // never editable: Qt's widget state leaves it unset
    state.readOnly = true;
    state.selectableText = true;
    return state;
}

// Any two offsets a client passes: the part of the range inside the text, none if reversed.
QString AccessibleField::text(int startOffset, int endOffset) const
{
    const QString text = field()->text();
    if (startOffset > endOffset)
        return {};
    const qsizetype start = std::clamp<qsizetype>(startOffset, 0, text.size());
    const qsizetype end = std::clamp<qsizetype>(endOffset, 0, text.size());
    return text.mid(start, end - start);
}

// A field holds one number: a word, a sentence and a line all at once, so every boundary but a character's
// gives the whole text, at any offset in it. Qt's general answer, which walks the text's boundaries, never
// returns at its end.
QString AccessibleField::textAtOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (boundaryType == QAccessible::CharBoundary)
        return characters(offset, qint64(offset) + 1, startOffset, endOffset);
    const bool inText = offset >= 0 && offset <= characterCount();
    return characters(0, inText ? characterCount() : 0, startOffset, endOffset);
}

// Only characters come one after another: there is no second word, sentence or line.
QString AccessibleField::textBeforeOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::CharBoundary)
        return characters(0, 0, startOffset, endOffset);
    return characters(qint64(offset) - 1, offset, startOffset, endOffset);
}

// After an offset outside the text there is nothing, not the first character.
QString AccessibleField::textAfterOffset(
    int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::CharBoundary || offset < 0)
        return characters(0, 0, startOffset, endOffset);
    return characters(qint64(offset) + 1, qint64(offset) + 2, startOffset, endOffset);
}

// The text from `start` to `end` if both lie in it and it is not empty; otherwise none, told as -1, -1.
// Wide, so that a step from any offset a client passes cannot overflow.
QString AccessibleField::characters(qint64 start, qint64 end, int* startOffset, int* endOffset) const
{
    const bool inText = start >= 0 && start < end && end <= characterCount();
    *startOffset = inText ? int(start) : -1;
    *endOffset = inText ? int(end) : -1;
    return inText ? text(int(start), int(end)) : QString();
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
    const QFontMetricsF exact(field()->font());
    const int frame =
        field()->hasFrame() ? field()->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, field()) : 0;
    const QMargins margins = field()->textMargins();
    // Characters lie at fractional places, each over every pixel it touches, as the line edit paints its cell.
    const qreal origin = frame + margins.left() + kTextMargin;
    const int left = int(std::floor(origin + exact.horizontalAdvance(text.left(offset))));
    const int right = int(std::ceil(origin + exact.horizontalAdvance(text.left(offset + 1))));
    // Centred in the space inside the frame and margins as the line edit centres its line: an odd pixel
    // left over goes above it.
    const int inside = field()->height() - 2 * frame - margins.top() - margins.bottom();
    const int top = frame + margins.top() + (inside - metrics.height() + 1) / 2;
    const QRect local(left, top, right - left, metrics.height());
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

// One run without attributes over the whole text; none at an offset outside it.
QString AccessibleField::attributes(int offset, int* startOffset, int* endOffset) const
{
    const bool inText = offset >= 0 && offset <= characterCount();
    *startOffset = inText ? 0 : -1;
    *endOffset = inText ? characterCount() : -1;
    return {};
}

// An offset outside the text leaves the caret where it is, as a click beside the field would.
void AccessibleField::setCursorPosition(int position)
{
    if (shows() && position >= 0 && position <= characterCount())
        field()->setCursorPosition(position);
}

void AccessibleField::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

// The range is taken in either order and cut to the text, as a drag past the field's end selects.
void AccessibleField::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0 || !shows())
        return;
    const int start = std::clamp(std::min(startOffset, endOffset), 0, characterCount());
    const int end = std::clamp(std::max(startOffset, endOffset), 0, characterCount());
    field()->setSelection(start, end - start);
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
