// SPDX-License-Identifier: MIT
// Torvane — the 23 pictures built into the program, looked up by the name of their picture box.
#include "BuiltInPictures.h"

#include <QByteArray>
#include <QFile>

#include <gif_lib.h>

#include <algorithm>
#include <cstring>

namespace torvane {

namespace {

struct Reader {
    const QByteArray* data;
    qsizetype offset;
};

int readBytes(GifFileType* gif, GifByteType* buffer, int wanted)
{
    auto* reader = static_cast<Reader*>(gif->UserData);
    const auto count = std::min<qsizetype>(wanted, reader->data->size() - reader->offset);
    std::memcpy(buffer, reader->data->constData() + reader->offset, static_cast<std::size_t>(count));
    reader->offset += count;
    return static_cast<int>(count);
}

// The first image of a GIF with the colour table that applies to it; null if it does not decode.
QImage decode(const QByteArray& data)
{
    Reader reader{&data, 0};
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, readBytes, &error);
    if (!gif)
        return {};
    QImage image;
    if (DGifSlurp(gif) == GIF_OK && gif->ImageCount > 0) {
        const SavedImage& frame = gif->SavedImages[0];
        const ColorMapObject* map = frame.ImageDesc.ColorMap ? frame.ImageDesc.ColorMap : gif->SColorMap;
        const int width = frame.ImageDesc.Width;
        const int height = frame.ImageDesc.Height;
        if (map && width > 0 && height > 0) {
            image = QImage(width, height, QImage::Format_Indexed8);
            QList<QRgb> table;
            for (int i = 0; i < map->ColorCount; ++i)
                table.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
            image.setColorTable(table);
            for (int y = 0; y < height; ++y)
                std::memcpy(image.scanLine(y), frame.RasterBits + static_cast<std::size_t>(y) * width,
                    static_cast<std::size_t>(width));
        }
    }
    DGifCloseFile(gif, &error);
    return image;
}

bool isPlainName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
    });
}

} // namespace

QImage picture(std::string_view name)
{
    // Decoded on each request and kept by no one here: each picture box asks once, when first shown.
    if (!isPlainName(name))
        return {};
    QFile file(
        QStringLiteral(":/pictures/%1.gif").arg(QLatin1String(name.data(), static_cast<qsizetype>(name.size()))));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decode(file.readAll());
}

} // namespace torvane
