// Torvane — a box showing one picture unscaled inside a sunken border.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace torvane::ui {

class PictureBox : public QWidget {
    Q_OBJECT

public:
    // The box spends its extra 2 pixels a side on the border; a null picture shows a placeholder.
    PictureBox(const QImage& picture, const QString& name, QWidget* parent = nullptr);

    static constexpr int kBorder = 2;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_picture;
    QString m_name;
};

} // namespace torvane::ui
