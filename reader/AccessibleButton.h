// SPDX-License-Identifier: MIT
// Torvane — a command or option button as a screen reader sees it: its one action is its click.
#pragma once

#include "AccessibleElement.h"

class QAbstractButton;

namespace torvane::reader {

class AccessibleButton : public AccessibleElement {
public:
    explicit AccessibleButton(QAbstractButton* button);

    QAccessible::State state() const override;

protected:
    QString clickAction() const override;
    void click() override;

private:
    QAbstractButton* button() const;
};

} // namespace torvane::reader
