// SPDX-License-Identifier: MIT
// Torvane drawing program — writes a picture as a plain GIF87a file.
#include "GifFile.h"

#include <gif_lib.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace torvane::draw {

// All 256 palette entries go into the global table, and each canvas byte is written directly as an
// index into it.
void writeGif(const std::string& fileName, const Canvas& canvas, const Palette& palette)
{
    int error = 0;
    GifFileType* gif = EGifOpenFileName(fileName.c_str(), false, &error);
    if (!gif)
        throw std::runtime_error("cannot write " + fileName + ": " + GifErrorString(error));

    std::array<GifColorType, 256> colours{};
    for (std::size_t i = 0; i < colours.size(); ++i)
        colours[i] = GifColorType{palette[i].red, palette[i].green, palette[i].blue};
    ColorMapObject* map = GifMakeMapObject(256, colours.data());

    // 87a is what giflib writes as long as no extension block is added.
    EGifSetGifVersion(gif, false);
    // The chain stops at the first failure. The screen uses 8-bit colour resolution and background
    // index 0; the image covers the whole screen and has no local table.
    bool ok = map && EGifPutScreenDesc(gif, canvas.width(), canvas.height(), 8, 0, map) == GIF_OK
        && EGifPutImageDesc(gif, 0, 0, canvas.width(), canvas.height(), false, nullptr) == GIF_OK;
    std::vector<GifPixelType> line(static_cast<std::size_t>(canvas.width()));
    for (int y = 0; ok && y < canvas.height(); ++y) {
        line.assign(canvas.row(y), canvas.row(y) + canvas.width());
        ok = EGifPutLine(gif, line.data(), canvas.width()) == GIF_OK;
    }
    if (map)
        GifFreeMapObject(map);
    // The put error is read before closing, because closing frees the handle; if every put
    // succeeded but the close failed, the close error is reported instead.
    const int putError = gif->Error;
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok)
        throw std::runtime_error("cannot write " + fileName + ": " + GifErrorString(ok ? error : putError));
}

} // namespace torvane::draw
