// SPDX-License-Identifier: MIT
// Torvane — a box showing one picture unscaled inside a sunken border.
#pragma once

#include <QImage>
#include <QWidget>

#include <functional>

class QPainter;

namespace torvane::ui {

class PictureWidget : public QWidget {
    Q_OBJECT

public:
    // The box spends its extra 2 pixels a side on the border.
    // The source is asked at the first paint, so boxes that stay hidden cost nothing.
    explicit PictureWidget(std::function<QImage()> source, QWidget* parent = nullptr);
    explicit PictureWidget(const QImage& picture, QWidget* parent = nullptr)
        : PictureWidget([picture] { return picture; }, parent)
    {
    }

    static constexpr int kBorder = 2;

    // Where the picture shows: inside the border, in the box's own coordinates.
    QRect pictureArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage decoded() const;
    const QImage& picture();
    void drawFace(QPainter& painter, const QImage& shown) const;
    // Border and picture composed for a whole device pixel ratio, again when the ratio, palette or size changes.
    const QImage& face(int ratio);

    std::function<QImage()> m_source;
    QImage m_picture; // kept only where the face cannot be composed apart (fractional ratios)
    QImage m_face;
    qint64 m_facePalette = 0;
};

} // namespace torvane::ui
