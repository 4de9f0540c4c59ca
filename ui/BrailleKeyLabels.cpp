// SPDX-License-Identifier: MIT
// Torvane — each command button labelled by its name and key for a braille reader (Qt before 6.8).
#include "BrailleKeyLabels.h"

#include <QLabel>
#include <QWidget>

namespace torvane::ui {

namespace {

constexpr QLatin1String kKeyLabelSuffix("-key");

} // namespace

void labelWithItsKey(QWidget& button)
{
    if (button.accessibleDescription().isEmpty())
        return;
    auto* label = new QLabel(button.parentWidget());
    label->setObjectName(button.objectName() + kKeyLabelSuffix);
    label->setBuddy(&button);
    label->hide();
}

void relabelWithItsKey(QWidget& button)
{
    // The taunt button's name follows its caption.
    if (auto* label = button.parentWidget()->findChild<QLabel*>(
            button.objectName() + kKeyLabelSuffix, Qt::FindDirectChildrenOnly))
        label->setText(button.accessibleName() + u' ' + button.accessibleDescription());
}

} // namespace torvane::ui
