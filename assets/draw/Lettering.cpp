// SPDX-License-Identifier: MIT
// Torvane drawing program — hand lettering: a font's glyphs thinned to centre lines and restroked.
#include "Lettering.h"

#include "Brush.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>
#include <string>

namespace torvane::draw {

namespace {

constexpr int kEm = 256;             // glyphs are thinned at this size, far above any use
constexpr int kSpur = kEm * 7 / 100; // side branches shorter than a stroke's thickness are artefacts
constexpr double kTolerance = 1.5;   // simplification, in font pixels

// The files are tried in order, and the first face that opens is used.
constexpr std::array<const char*, 2> kFontFiles = {
    "/usr/share/fonts/truetype/klee/KleeOne-SemiBold.ttf",
    "/usr/share/fonts/truetype/klee/KleeOne-Regular.ttf",
};

// The eight neighbours clockwise from north; ring order matters for connectivity tests.
constexpr std::array<int, 8> kDx = {0, 1, 1, 1, 0, -1, -1, -1};
constexpr std::array<int, 8> kDy = {-1, -1, 0, 1, 1, 1, 0, -1};

// A one-bit image with a blank border, so neighbours never leave it.
class Bitmap {
public:
    // All bits start clear, and the caller keeps the border blank.
    Bitmap(int width, int height)
        : m_width(width)
        , m_height(height)
        , m_bits(static_cast<std::size_t>(width * height))
    {
    }
    int width() const { return m_width; }
    int height() const { return m_height; }
    // Reads outside the image return false, so rings at the edge see background.
    bool operator()(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_width && y < m_height && m_bits[static_cast<std::size_t>(y * m_width + x)];
    }
    void set(int x, int y, bool on) { m_bits[static_cast<std::size_t>(y * m_width + x)] = on; }
    std::array<bool, 8> ring(int x, int y) const
    {
        std::array<bool, 8> r{};
        for (int k = 0; k < 8; ++k)
            r[static_cast<std::size_t>(k)] = (*this)(x + kDx[k], y + kDy[k]);
        return r;
    }
    int neighbours(int x, int y) const
    {
        const auto r = ring(x, y);
        return static_cast<int>(std::count(r.begin(), r.end(), true));
    }

private:
    int m_width;
    int m_height;
    std::vector<bool> m_bits;
};

// Zhang–Suen thinning: each pass first collects the deletable pixels and then clears them
// together, so every decision in a pass sees the same image. The two passes alternate until a full
// round deletes nothing, and the outermost ring of pixels is never examined.
void zhangSuen(Bitmap& image)
{
    std::vector<std::pair<int, int>> doomed;
    for (bool changed = true; changed;) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            doomed.clear();
            for (int y = 1; y + 1 < image.height(); ++y)
                for (int x = 1; x + 1 < image.width(); ++x) {
                    if (!image(x, y))
                        continue;
                    const auto p = image.ring(x, y); // p[0]=P2 (north) ... p[7]=P9 (north-west)
                    const int b = static_cast<int>(std::count(p.begin(), p.end(), true));
                    // a counts the background-to-ink steps around the ring. A value of one means
                    // the set neighbours form a single run, so removing the pixel cannot split the
                    // stroke; with only N and NE set, b = 2 and a = 1.
                    int a = 0;
                    for (int k = 0; k < 8; ++k)
                        a += (!p[static_cast<std::size_t>(k)] && p[static_cast<std::size_t>((k + 1) % 8)]) ? 1 : 0;
                    const bool n = p[0], e = p[2], s = p[4], w = p[6];
                    // The two passes test opposite sides of the stroke, so ink is taken evenly
                    // from both sides and the result stays centred.
                    const bool first = pass == 0 ? !(n && e && s) && !(e && s && w) : !(n && e && w) && !(n && s && w);
                    // b >= 2 spares line ends, and b <= 6 spares pixels buried inside the shape.
                    if (b >= 2 && b <= 6 && a == 1 && first)
                        doomed.emplace_back(x, y);
                }
            for (auto [x, y] : doomed)
                image.set(x, y, false);
            changed = changed || !doomed.empty();
        }
    }
}

// True when the pixel's set neighbours stay 8-connected without it.
bool neighboursConnectedWithout(const Bitmap& image, int x, int y)
{
    const auto r = image.ring(x, y);
    // Ring positions k and k+1 always touch; k and k+2 touch when k is an edge (even) position.
    std::array<int, 8> component{};
    component.fill(-1);
    int components = 0;
    // Labels the ring positions into touching groups by depth-first search. Only exactly one group
    // returns true; for example, with just N and S set there are two groups and the pixel is kept.
    for (int start = 0; start < 8; ++start) {
        if (!r[static_cast<std::size_t>(start)] || component[static_cast<std::size_t>(start)] >= 0)
            continue;
        std::vector<int> stack{start};
        component[static_cast<std::size_t>(start)] = components;
        while (!stack.empty()) {
            const int k = stack.back();
            stack.pop_back();
            std::vector<int> touching{(k + 1) % 8, (k + 7) % 8};
            if (k % 2 == 0) {
                touching.push_back((k + 2) % 8);
                touching.push_back((k + 6) % 8);
            }
            for (int j : touching)
                if (r[static_cast<std::size_t>(j)] && component[static_cast<std::size_t>(j)] < 0) {
                    component[static_cast<std::size_t>(j)] = components;
                    stack.push_back(j);
                }
        }
        ++components;
    }
    return components == 1;
}

// Removes the extra pixels thinning leaves on diagonal staircases, which would read as junctions.
void removeRedundant(Bitmap& image)
{
    for (bool changed = true; changed;) {
        changed = false;
        for (int y = 1; y + 1 < image.height(); ++y)
            for (int x = 1; x + 1 < image.width(); ++x) {
                if (!image(x, y) || image.neighbours(x, y) < 2)
                    continue;
                const auto r = image.ring(x, y);
                // A pixel with all four edge neighbours set is left alone, so no hole is punched
                // into a solid area.
                const bool touchesBackground = !(r[0] && r[2] && r[4] && r[6]);
                if (touchesBackground && neighboursConnectedWithout(image, x, y)) {
                    image.set(x, y, false);
                    changed = true;
                }
            }
    }
}

struct Pixel {
    int x;
    int y;
    friend bool operator==(Pixel, Pixel) = default;
};

// Follows a line from `from` through `next` while pixels have two neighbours; stops on a node.
std::vector<Pixel> follow(const Bitmap& image, Pixel from, Pixel next, const std::vector<bool>* visited)
{
    // The line includes both from and next. It stops at a pixel whose neighbour count is not two,
    // at a dead end, or on returning to from, which closes a loop.
    std::vector<Pixel> line{from, next};
    Pixel previous = from;
    Pixel current = next;
    while (image.neighbours(current.x, current.y) == 2) {
        Pixel step{-1, -1};
        for (int k = 0; k < 8; ++k) {
            const Pixel candidate{current.x + kDx[k], current.y + kDy[k]};
            if (!image(candidate.x, candidate.y) || candidate == previous)
                continue;
            // Pixels already traced are skipped so that branches are not walked twice, except from
            // itself, which a loop must reach to close.
            if (visited && (*visited)[static_cast<std::size_t>(candidate.y * image.width() + candidate.x)]
                && !(candidate == from))
                continue;
            step = candidate;
            break;
        }
        if (step.x < 0)
            break;
        line.push_back(step);
        if (step == from)
            break;
        previous = current;
        current = step;
    }
    return line;
}

// Runs up to three rounds. Each round cuts branches that run from an end pixel to a junction
// (three or more neighbours) and are shorter than kSpur pixels; a line whose far end is another
// end pixel is kept at any length.
void pruneSpurs(Bitmap& image)
{
    for (int round = 0; round < 3; ++round) {
        bool changed = false;
        for (int y = 1; y + 1 < image.height(); ++y)
            for (int x = 1; x + 1 < image.width(); ++x) {
                if (!image(x, y) || image.neighbours(x, y) != 1)
                    continue;
                Pixel next{-1, -1};
                for (int k = 0; k < 8 && next.x < 0; ++k)
                    if (image(x + kDx[k], y + kDy[k]))
                        next = {x + kDx[k], y + kDy[k]};
                const auto line = follow(image, {x, y}, next, nullptr);
                const Pixel end = line.back();
                // The last pixel is the junction and is kept, because the loop below stops one
                // short of it.
                if (image.neighbours(end.x, end.y) >= 3 && static_cast<int>(line.size()) < kSpur) {
                    for (std::size_t i = 0; i + 1 < line.size(); ++i)
                        image.set(line[i].x, line[i].y, false);
                    changed = true;
                }
            }
        // Cutting a spur can leave staircase pixels at the former junction; they are cleared
        // before the next round looks for ends.
        removeRedundant(image);
        if (!changed)
            break;
    }
}

double distanceToSegment(Point p, Point a, Point b)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    // t is the projection of p onto the segment, clamped to it; a zero-length segment measures the
    // distance to a.
    double t = lengthSquared > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x;
    const double ey = a.y + t * dy - p.y;
    return std::sqrt(ex * ex + ey * ey);
}

// Appends points after path[first], so out must already hold that point. The farthest point is
// kept and both halves are refined if it strays beyond kTolerance; otherwise only the segment's
// end is kept, and one-pixel stair steps disappear.
void douglasPeucker(const Path& path, std::size_t first, std::size_t last, Path& out)
{
    double worst = 0;
    std::size_t index = first;
    for (std::size_t i = first + 1; i < last; ++i) {
        const double d = distanceToSegment(path[i], path[first], path[last]);
        if (d > worst) {
            worst = d;
            index = i;
        }
    }
    if (worst > kTolerance) {
        douglasPeucker(path, first, index, out);
        douglasPeucker(path, index, last, out);
    } else {
        out.push_back(path[last]);
    }
}

Path simplify(const Path& path)
{
    if (path.size() < 3)
        return path;
    Path out{path.front()};
    douglasPeucker(path, 0, path.size() - 1, out);
    return out;
}

// Centre lines of the skeleton as polylines, in bitmap pixels.
std::vector<std::vector<Pixel>> trace(const Bitmap& image)
{
    std::vector<bool> visited(static_cast<std::size_t>(image.width() * image.height()));
    auto seen = [&](Pixel p) { return visited[static_cast<std::size_t>(p.y * image.width() + p.x)]; };
    auto mark = [&](Pixel p) { visited[static_cast<std::size_t>(p.y * image.width() + p.x)] = true; };
    std::vector<std::vector<Pixel>> lines;

    // Lines start at ends and junctions first, then what is left are closed loops.
    for (int pass = 0; pass < 2; ++pass)
        for (int y = 1; y + 1 < image.height(); ++y)
            for (int x = 1; x + 1 < image.width(); ++x) {
                if (!image(x, y))
                    continue;
                const int degree = image.neighbours(x, y);
                const bool node = degree != 2;
                // Pass 0 starts from nodes: ends, junctions and isolated pixels. Pass 1 starts
                // from unvisited pixels with two neighbours, which by then lie only on closed
                // loops.
                if ((pass == 0) != node || (pass == 1 && seen({x, y})))
                    continue;
                // An isolated pixel becomes a one-point line, which stroke draws as a single
                // stamp.
                if (degree == 0) {
                    lines.push_back({{x, y}});
                    continue;
                }
                for (int k = 0; k < 8; ++k) {
                    const Pixel next{x + kDx[k], y + kDy[k]};
                    if (!image(next.x, next.y) || seen(next))
                        continue;
                    if (image.neighbours(next.x, next.y) != 2) {
                        // Two nodes side by side: a join only if both are line ends.
                        if (degree == 1 && image.neighbours(next.x, next.y) == 1 && !seen({x, y}))
                            lines.push_back({{x, y}, next});
                        // The start is marked even when no pair is added, so the neighbouring node
                        // later finds it already seen and the pair is emitted only once.
                        mark({x, y});
                        continue;
                    }
                    auto line = follow(image, {x, y}, next, &visited);
                    // Junctions stay unmarked so that other branches can still end at them or
                    // start from them.
                    for (Pixel p : line)
                        if (image.neighbours(p.x, p.y) == 2 || image.neighbours(p.x, p.y) == 1)
                            mark(p);
                    lines.push_back(std::move(line));
                }
                if (pass == 1)
                    mark({x, y});
            }
    return lines;
}

class Font {
public:
    // Without a font file that opens, construction throws. The class cannot be copied because it
    // owns the FreeType handles.
    Font()
    {
        if (FT_Init_FreeType(&m_library) != 0)
            throw std::runtime_error("FreeType did not start");
        for (const char* file : kFontFiles)
            if (FT_New_Face(m_library, file, 0, &m_face) == 0)
                break;
        if (!m_face)
            throw std::runtime_error("no lettering font: install fonts-klee");
        // A width of 0 makes the width follow the height, so glyphs are rendered kEm pixels tall.
        FT_Set_Pixel_Sizes(m_face, 0, kEm);
    }
    ~Font()
    {
        if (m_face)
            FT_Done_Face(m_face);
        FT_Done_FreeType(m_library);
    }
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    struct Glyph {
        std::vector<Path> lines;
        double advance = 0;
    };

    // Each character is rendered and traced once. References stay valid because std::map does not
    // move its nodes.
    const Glyph& glyph(char32_t character)
    {
        auto found = m_glyphs.find(character);
        if (found != m_glyphs.end())
            return found->second;
        return m_glyphs.emplace(character, make(character)).first->second;
    }

private:
    Glyph make(char32_t character)
    {
        if (FT_Load_Char(m_face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING) != 0)
            throw std::runtime_error("glyph missing from the lettering font");
        const FT_GlyphSlot slot = m_face->glyph;
        const FT_Bitmap& source = slot->bitmap;
        constexpr int kBorder = 2;
        // The two-pixel blank border gives thinning, which skips the outermost ring, background
        // all around the glyph.
        Bitmap image(static_cast<int>(source.width) + 2 * kBorder, static_cast<int>(source.rows) + 2 * kBorder);
        // Coverage of 128 or more (at least half inked) becomes a set bit.
        for (unsigned row = 0; row < source.rows; ++row)
            for (unsigned column = 0; column < source.width; ++column)
                if (source.buffer[row * static_cast<unsigned>(source.pitch) + column] >= 128)
                    image.set(static_cast<int>(column) + kBorder, static_cast<int>(row) + kBorder, true);
        zhangSuen(image);
        removeRedundant(image);
        pruneSpurs(image);

        Glyph glyph;
        // FreeType gives the advance in 1/64 pixel, so dividing by 64 gives pixels.
        glyph.advance = static_cast<double>(slot->advance.x) / 64.0;
        // These offsets turn bitmap indices into pen-relative pixel centres with y down from the
        // baseline; for example, bitmap_top 180 puts the first glyph row, bitmap row 2, at y =
        // -179.5.
        const double left = slot->bitmap_left - kBorder + 0.5;
        const double top = -slot->bitmap_top - kBorder + 0.5;
        for (const auto& pixels : trace(image)) {
            Path path;
            for (Pixel p : pixels)
                path.push_back({left + p.x, top + p.y});
            glyph.lines.push_back(simplify(path));
        }
        return glyph;
    }

    FT_Library m_library = nullptr;
    FT_Face m_face = nullptr;
    std::map<char32_t, Glyph> m_glyphs;
};

Font& font()
{
    // Built on first use and shared by every letter call; that first use may throw.
    static Font instance;
    return instance;
}

std::u32string decode(std::u8string_view text)
{
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte decides how many continuation bytes follow, and the mask keeps its payload
        // bits; C3 A9 becomes (0x03 << 6) | 0x29 = 0xE9. A sequence cut short by the end of the
        // text keeps the bits it has.
        const int extra = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
        char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra && i + static_cast<std::size_t>(k) < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]) & 0x3F);
        out.push_back(code);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

// The text's centre lines in font pixels (x right, y down from the baseline), before fitting.
std::vector<Path> centreLines(std::u8string_view text)
{
    std::vector<Path> lines;
    double pen = 0;
    for (char32_t character : decode(text)) {
        const auto& glyph = font().glyph(character);
        for (const Path& line : glyph.lines)
            lines.push_back(shifted(line, pen, 0));
        // Glyphs are placed end to end by their advance, with no kerning between pairs.
        pen += glyph.advance;
    }
    return lines;
}

} // namespace

// Finds the bounds of all centre lines, then stretches x and y separately to fill the box less one
// brush width, so the aspect ratio is not kept. A box 100 wide with brush 6 leaves 94 px for the
// lines plus a 3 px margin on each side.
void letter(
    Canvas& canvas, std::u8string_view text, Box box, double brushWidth, std::uint8_t colour, std::uint64_t seed)
{
    const auto lines = centreLines(text);
    double left = std::numeric_limits<double>::max();
    double top = left;
    double right = std::numeric_limits<double>::lowest();
    double bottom = right;
    for (const Path& line : lines)
        for (Point p : line) {
            left = std::min(left, p.x);
            right = std::max(right, p.x);
            top = std::min(top, p.y);
            bottom = std::max(bottom, p.y);
        }
    // With no lines the bounds were never set, and returning here keeps them unused.
    if (lines.empty())
        return;
    // The brush's own radius is kept inside the box, so the ink, not the centre line, fits it.
    const double inkWidth = std::max(right - left, 1.0);
    const double inkHeight = std::max(bottom - top, 1.0);
    const double scaleX = std::max(box.width - brushWidth, 1.0) / inkWidth;
    const double scaleY = std::max(box.height - brushWidth, 1.0) / inkHeight;
    const double originX = box.x + brushWidth / 2;
    const double originY = box.y + brushWidth / 2;

    // The wobble is capped at 1.5 and at a fifth of the width, so thin lettering keeps its shape;
    // width 5 gives a wobble of 1.
    Brush brush{brushWidth, colour, seed, std::min(1.5, brushWidth * 0.2)};
    std::uint64_t strokeSeed = seed;
    for (const Path& line : lines) {
        Path placed;
        for (Point p : line)
            placed.push_back({originX + (p.x - left) * scaleX, originY + (p.y - top) * scaleY});
        // Each line advances a multiply-and-add state begun from seed, so every stroke wobbles its
        // own way while the same text and seed repeat exactly.
        strokeSeed = strokeSeed * 6364136223846793005ull + 1442695040888963407ull;
        stroke(canvas, brush.withSeed(strokeSeed), placed);
    }
}

} // namespace torvane::draw
