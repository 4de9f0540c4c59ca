// SPDX-License-Identifier: MIT
// Torvane — a picture box as a screen reader sees it: an image, named after what it shows.
#pragma once

#include "AccessibleElement.h"

namespace torvane::ui {
class PictureWidget;
}

namespace torvane::reader {

// A click on a picture does nothing, so it offers readers no action.
class AccessiblePictureBox : public AccessibleElement, public QAccessibleImageInterface {
public:
    explicit AccessiblePictureBox(ui::PictureWidget* box);

    void* interface_cast(QAccessible::InterfaceType type) override;
    // Covered by a picture drawn over it: there, but not showing.
    QAccessible::State state() const override;
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    const ui::PictureWidget& box() const;
};

} // namespace torvane::reader
