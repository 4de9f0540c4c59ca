// SPDX-License-Identifier: MIT
// The opponent's ぐー and ぱー: nothing but the word's own strokes stands near the long-vowel bar,
// so no ray or dash reads as a second bar (ぐ二, ぱ二).
#include "BuiltInPictures.h"

#include <QImage>
#include <QPoint>
#include <QRect>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

// A dash 20 px over the bar read as a second stroke; keep every other mark beyond four brush widths.
constexpr int kReach = 28;

struct LongVowel {
    const char* picture;
    QRect kana; // the kana before the bar, its voicing mark included
    QRect bar;
};

constexpr std::array<LongVowel, 2> kLongVowels{{
    {"Left1", QRect(0, 122, 78, 78), QRect(76, 150, 60, 24)},
    {"Left3", QRect(26, 142, 82, 58), QRect(108, 164, 64, 22)},
}};

void PrintTo(const LongVowel& word, std::ostream* out) { *out << word.picture; }

struct Component {
    std::vector<QPoint> pixels;
    QRect bounds;
};

// Every 8-connected patch of ink, whatever its colour, on a white ground.
std::vector<Component> inkComponents(const QImage& image)
{
    const int width = image.width();
    const int height = image.height();
    auto isInk = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
    std::vector<bool> seen(static_cast<std::size_t>(width * height), false);
    std::vector<Component> components;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0) {
            if (seen[static_cast<std::size_t>(y0 * width + x0)] || !isInk(x0, y0))
                continue;
            Component component;
            std::vector<QPoint> pending{{x0, y0}};
            seen[static_cast<std::size_t>(y0 * width + x0)] = true;
            while (!pending.empty()) {
                const QPoint p = pending.back();
                pending.pop_back();
                component.pixels.push_back(p);
                component.bounds |= QRect(p, p);
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int x = p.x() + dx;
                        const int y = p.y() + dy;
                        if (x < 0 || y < 0 || x >= width || y >= height)
                            continue;
                        const auto index = static_cast<std::size_t>(y * width + x);
                        if (!seen[index] && isInk(x, y)) {
                            seen[index] = true;
                            pending.push_back({x, y});
                        }
                    }
            }
            components.push_back(std::move(component));
        }
    return components;
}

bool near(const Component& mark, const Component& bar)
{
    if (!mark.bounds.adjusted(-kReach, -kReach, kReach, kReach).intersects(bar.bounds))
        return false;
    for (const QPoint& a : mark.pixels)
        for (const QPoint& b : bar.pixels) {
            const QPoint d = a - b;
            if (d.x() * d.x() + d.y() * d.y() <= kReach * kReach)
                return true;
        }
    return false;
}

std::string describe(const QRect& r)
{
    return std::to_string(r.width()) + "x" + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ","
        + std::to_string(r.y());
}

class LongVowelBar : public ::testing::TestWithParam<LongVowel> { };

TEST_P(LongVowelBar, HasOnlyTheWordsOwnStrokesNearIt)
{
    const LongVowel& word = GetParam();
    const QImage image = torvane::picture(word.picture);
    ASSERT_FALSE(image.isNull());
    const auto components = inkComponents(image);

    // The bar is the largest patch of ink within its place, and it lies flat.
    const Component* bar = nullptr;
    for (const Component& component : components)
        if (word.bar.contains(component.bounds) && (!bar || component.pixels.size() > bar->pixels.size()))
            bar = &component;
    ASSERT_NE(bar, nullptr) << "no bar within " << describe(word.bar);
    EXPECT_GE(bar->bounds.width(), 3 * bar->bounds.height()) << "bar " << describe(bar->bounds);

    for (const Component& component : components) {
        if (&component == bar || !near(component, *bar))
            continue;
        EXPECT_TRUE(word.kana.contains(component.bounds) || word.bar.contains(component.bounds))
            << "a mark " << describe(component.bounds) << " stands within " << kReach << " px of the bar "
            << describe(bar->bounds);
    }
}

INSTANTIATE_TEST_SUITE_P(OpponentHands, LongVowelBar, ::testing::ValuesIn(kLongVowels),
    [](const auto& info) { return std::string(info.param.picture); });

} // namespace
