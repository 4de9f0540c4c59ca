// SPDX-License-Identifier: MIT
// Torvane — an element of the game's window as a screen reader sees it: what a reader may do with it is
// what a click on it does, and only while it shows.
#pragma once

#include <QAccessibleWidget>

namespace torvane::reader {

// Qt's own interfaces press a hidden button and rewrite a read-only field; readers and every other program
// on the accessibility bus reach the game through this one instead.
class AccessibleElement : public QAccessibleWidget {
public:
    AccessibleElement(QWidget* widget, QAccessible::Role role);

    // Not focusable while it does not show: nothing can give it the focus then.
    QAccessible::State state() const override;
    // The action a click stands for while the element shows; none while it does not.
    QStringList actionNames() const final;
    // Ignored unless offered now.
    void doAction(const QString& name) final;
    QStringList keyBindingsForAction(const QString& name) const override;

protected:
    // Shown and enabled: a click can reach it.
    bool shows() const;
    // What a click on the element does, as the name of an action; empty: a click does nothing.
    virtual QString clickAction() const { return {}; }
    virtual void click() { }
};

} // namespace torvane::reader
