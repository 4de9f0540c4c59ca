// Torvane — a picture box as a screen reader sees it: an image, named after what it shows.
#include "AccessiblePictureBox.h"

#include "PictureWidget.h"

namespace torvane::ui {

AccessiblePictureBox::AccessiblePictureBox(QWidget* box)
    : QAccessibleWidget(box, QAccessible::Graphic)
{
}

void AccessiblePictureBox::install() { QAccessible::installFactory(&AccessiblePictureBox::create); }

QAccessibleInterface* AccessiblePictureBox::create(const QString& className, QObject* object)
{
    if (className != QLatin1String(PictureWidget::staticMetaObject.className()) || !object->isWidgetType())
        return nullptr;
    return new AccessiblePictureBox(static_cast<QWidget*>(object));
}

void* AccessiblePictureBox::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface)
        return static_cast<QAccessibleImageInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessiblePictureBox::imageDescription() const { return text(QAccessible::Description); }

// The picture itself, inside the box's border.
QSize AccessiblePictureBox::imageSize() const
{
    return widget()->size() - QSize(2 * PictureWidget::kBorder, 2 * PictureWidget::kBorder);
}

QPoint AccessiblePictureBox::imagePosition() const
{
    return widget()->mapToGlobal(QPoint(PictureWidget::kBorder, PictureWidget::kBorder));
}

} // namespace torvane::ui
