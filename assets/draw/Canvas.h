// SPDX-License-Identifier: MIT
// Torvane drawing program — a picture as one palette index a pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace torvane::draw {

class Canvas {
public:
    Canvas(int width, int height, std::uint8_t ground = 0)
        : m_width(width)
        , m_height(height)
        , m_pixels(static_cast<std::size_t>(width * height), ground)
    {
    }

    int width() const { return m_width; }
    int height() const { return m_height; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < m_width && y < m_height; }

    std::uint8_t at(int x, int y) const { return m_pixels[index(x, y)]; }
    // Pixels outside the picture are ignored, so shapes may run past its edge.
    void set(int x, int y, std::uint8_t colour)
    {
        if (contains(x, y))
            m_pixels[index(x, y)] = colour;
    }
    void fill(std::uint8_t colour) { m_pixels.assign(m_pixels.size(), colour); }

    const std::uint8_t* row(int y) const { return m_pixels.data() + index(0, y); }
    const std::vector<std::uint8_t>& pixels() const { return m_pixels; }

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y * m_width + x); }

    int m_width;
    int m_height;
    std::vector<std::uint8_t> m_pixels;
};

} // namespace torvane::draw
