// SPDX-License-Identifier: MIT
// Torvane — a picture box as a screen reader sees it: an image, named after what it shows.
#include "AccessiblePictureBox.h"

#include "PictureWidget.h"

namespace torvane::reader {

using ui::PictureWidget;

namespace {

// Where a box shows its picture, in its parent's coordinates, where boxes that stand over it are placed.
QRect pictureAreaInParent(const PictureWidget& box) { return box.pictureArea().translated(box.pos()); }

} // namespace

AccessiblePictureBox::AccessiblePictureBox(PictureWidget* box)
    : AccessibleElement(box, QAccessible::Graphic)
{
}

const PictureWidget& AccessiblePictureBox::box() const { return *static_cast<const PictureWidget*>(widget()); }

void* AccessiblePictureBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return AccessibleElement::interface_cast(type);
}

QAccessible::State AccessiblePictureBox::state() const
{
    QAccessible::State state = AccessibleElement::state();
    if (state.invisible)
        return state;
    const QRect own = pictureAreaInParent(box());
    const QObjectList& siblings = widget()->parentWidget()->children();
    // Siblings later in the list are drawn over this one.
    for (qsizetype i = siblings.indexOf(widget()) + 1; i < siblings.size(); ++i) {
        const auto* above = qobject_cast<const PictureWidget*>(siblings[i]);
        if (above == nullptr || !above->isVisible())
            continue;
        const QRect covered = own.intersected(pictureAreaInParent(*above));
        // Cards and hands of one place stand a pixel apart: all but such a sliver counts as covered.
        if (qint64(covered.width()) * covered.height() * 100 >= qint64(own.width()) * own.height() * 95) {
            state.offscreen = true;
            break;
        }
    }
    return state;
}

QString AccessiblePictureBox::imageDescription() const { return text(QAccessible::Description); }

// The picture itself, inside the box's border.
QSize AccessiblePictureBox::imageSize() const { return box().pictureArea().size(); }

QPoint AccessiblePictureBox::imagePosition() const { return box().mapToGlobal(box().pictureArea().topLeft()); }

} // namespace torvane::reader
