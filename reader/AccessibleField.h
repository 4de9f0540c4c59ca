// SPDX-License-Identifier: MIT
// Torvane — a read-only text field as a screen reader sees it: text to read and select, never to change.
#pragma once

#include "AccessibleElement.h"

class QLineEdit;

namespace torvane::reader {

// Offers text but no editable text, and says read-only and never editable, where Qt's own interface for a
// read-only QLineEdit says both and lets any program on the bus set its text.
class AccessibleField : public AccessibleElement, public QAccessibleTextInterface {
public:
    explicit AccessibleField(QLineEdit* field);

    void* interface_cast(QAccessible::InterfaceType type) override;
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;

    // Reading.
    QString text(int startOffset, int endOffset) const override;
    QString textAtOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const override;
    QString textBeforeOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const override;
    QString textAfterOffset(
        int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset, int* endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override;
    int selectionCount() const override;
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

    // The caret and the selection, as a click or a drag moves them; a field that does not show keeps both.
    void setCursorPosition(int position) override;
    void addSelection(int startOffset, int endOffset) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    // The whole text always fits: there is nothing to scroll.
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    QString clickAction() const override;
    void click() override;

private:
    QLineEdit* field() const;
    QString characters(qint64 start, qint64 end, int* startOffset, int* endOffset) const;
};

} // namespace torvane::reader
