// SPDX-License-Identifier: MIT
// Torvane — a box showing one picture unscaled inside a sunken border.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

namespace torvane::ui {

class PictureWidget : public QWidget {
    Q_OBJECT

public:
    // The box spends its extra 2 pixels a side on the border.
    // The source is asked once, at the first paint, so boxes that stay hidden cost nothing.
    explicit PictureWidget(std::function<QImage()> source, QWidget* parent = nullptr);
    explicit PictureWidget(const QImage& picture, QWidget* parent = nullptr)
        : PictureWidget([picture] { return picture; }, parent)
    {
    }

    static constexpr int kBorder = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& picture();

    std::function<QImage()> m_source;
    QImage m_picture;
};

} // namespace torvane::ui
