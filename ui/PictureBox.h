// Torvane — a box showing one picture unscaled inside a sunken border.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

#include <functional>

namespace torvane::ui {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    // The box spends its extra 2 pixels a side on the border; a null picture shows a placeholder.
    // The source is asked once, at the first paint, so boxes that stay hidden cost nothing.
    PictureBox(std::function<QImage()> source, const QString& name, QWidget* parent = nullptr);
    PictureBox(const QImage& picture, const QString& name, QWidget* parent = nullptr)
        : PictureBox([picture] { return picture; }, name, parent)
    {
    }

    static constexpr int kBorder = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const QImage& picture();

    std::function<QImage()> m_source;
    QImage m_picture;
    QString m_name;
};

} // namespace torvane::ui
