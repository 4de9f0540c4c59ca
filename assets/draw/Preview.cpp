// SPDX-License-Identifier: MIT
// Torvane drawing program — PNG previews for looking at the pictures.
#include "Preview.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>

#include <algorithm>
#include <stdexcept>

namespace torvane::draw {

namespace {

// Builds an 8-bit indexed image whose colour table holds the picture's 256 palette entries, so
// each canvas byte is copied unchanged as a palette index.
QImage toImage(const DrawnPicture& picture)
{
    QImage image(picture.canvas.width(), picture.canvas.height(), QImage::Format_Indexed8);
    QList<QRgb> table;
    for (const Rgb& colour : picture.palette)
        table.push_back(qRgb(colour.red, colour.green, colour.blue));
    image.setColorTable(table);
    // Rows are copied one at a time because QImage scan lines are padded to 32-bit boundaries and
    // need not match the canvas row length.
    for (int y = 0; y < picture.canvas.height(); ++y)
        std::copy_n(picture.canvas.row(y), picture.canvas.width(), image.scanLine(y));
    return image;
}

void save(const QImage& image, const std::string& file)
{
    if (!image.save(QString::fromStdString(file), "PNG"))
        throw std::runtime_error("cannot write " + file);
}

} // namespace

void writePreviews(const std::string& directory, const std::vector<DrawnPicture>& pictures)
{
    constexpr int kGap = 12;
    constexpr int kColumns = 5;
    const int cell = 300 + kGap;
    // Rounds up so a partial last row still gets space: 23 pictures in 5 columns give (23 + 4) / 5
    // = 5 rows, and the sheet is 5 × 312 + 12 = 1572 px wide.
    const int rows = (static_cast<int>(pictures.size()) + kColumns - 1) / kColumns;
    QImage sheet(kColumns * cell + kGap, rows * (200 + kGap) + kGap, QImage::Format_RGB32);
    sheet.fill(QColor(128, 128, 128));
    QPainter painter(&sheet);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const QImage image = toImage(pictures[i]);
        const std::string base = directory + "/" + pictures[i].name;
        save(image, base + ".png");
        // Fast transformation samples nearest neighbour, so each source pixel becomes a sharp 4 ×
        // 4 block.
        save(image.scaled(image.width() * 4, image.height() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation),
            base + "@4x.png");
        const int column = static_cast<int>(i) % kColumns;
        const int row = static_cast<int>(i) / kColumns;
        painter.drawImage(kGap + column * cell, kGap + row * (200 + kGap), image);
    }
    // Painting must end before the sheet is saved.
    painter.end();
    save(sheet, directory + "/contact.png");
}

} // namespace torvane::draw
