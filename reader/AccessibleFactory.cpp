// SPDX-License-Identifier: MIT
// Torvane — the one place that says what a screen reader is given for each of the game's widgets.
#include "AccessibleFactory.h"

#include "AccessibleButton.h"
#include "AccessibleField.h"
#include "AccessiblePictureBox.h"
#include "GameWindow.h"
#include "Notices.h"
#include "PictureWidget.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace torvane::reader {

namespace {

using ui::GameWindow;
using ui::PictureWidget;

bool inGameWindow(const QWidget& widget) { return dynamic_cast<const GameWindow*>(widget.window()) != nullptr; }

// Every class is told apart by type, the one way that also knows the window and the notices, which have no
// meta-object of their own; Qt asks once per class name up the hierarchy, the most derived first.
QAccessibleInterface* create(const QString&, QObject* object)
{
    if (auto* window = dynamic_cast<GameWindow*>(object))
        return new QAccessibleWidget(window, QAccessible::Window); // a bare widget would be a filler
    if (auto* box = dynamic_cast<PictureWidget*>(object))
        return new AccessiblePictureBox(box);
    if (auto* button = dynamic_cast<QAbstractButton*>(object); button != nullptr && inGameWindow(*button))
        return new AccessibleButton(button);
    if (auto* field = dynamic_cast<QLineEdit*>(object); field != nullptr && inGameWindow(*field))
        return new AccessibleField(field);
    return Notices::accessibleFor(object);
}

} // namespace

void installAccessibleFactory() { QAccessible::installFactory(&create); }

} // namespace torvane::reader
