// SPDX-License-Identifier: MIT
// Torvane — a picture box as a screen reader sees it: an image, named after what it shows.
#pragma once

#include <QAccessibleWidget>

namespace torvane::ui {

class AccessiblePictureBox : public QAccessibleWidget, public QAccessibleImageInterface {
public:
    explicit AccessiblePictureBox(QWidget* box);

    // Makes this interface for every picture box; call once, before any is asked for.
    static void install();

    void* interface_cast(QAccessible::InterfaceType type) override;
    // Covered by a picture drawn over it: there, but not showing.
    QAccessible::State state() const override;
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

private:
    static QAccessibleInterface* create(const QString& className, QObject* object);
};

} // namespace torvane::ui
