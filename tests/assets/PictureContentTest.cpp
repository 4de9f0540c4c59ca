// SPDX-License-Identifier: MIT
// What the player sees of each picture: its size, its ground and exactly its colours, every pixel painted.
#include "BuildInfo.h"
#include "BuiltInPictures.h"

#include <QImage>
#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <map>
#include <ostream>
#include <set>
#include <string>

namespace {

constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kRed = 0xFF0000;
constexpr QRgb kNone = 0xFFFFFFFF; // an unused slot: no 24-bit colour

struct Content {
    const char* name;
    int width;
    int height;
    // The ground first, then every other colour drawn.
    std::array<QRgb, 6> colours;
};

constexpr std::array<Content, 23> kContents{{
    {"Title", 300, 200, {kWhite, kRed, kNone, kNone, kNone, kNone}},
    {"Ikuze", 300, 200, {0x66CC99, kWhite, kBlack, 0xFF3300, kNone, kNone}},
    {"Aiko", 300, 200, {0xFFFF00, kWhite, kBlack, 0xFF3333, kNone, kNone}},
    {"Win", 300, 200, {0x8484FF, kWhite, kBlack, 0xFFFF06, 0xFF3300, 0xFF3333}},
    {"Lose", 300, 200, {0xFF0066, kWhite, kBlack, 0xFFFF06, 0x0000FF, kNone}},
    {"End1", 300, 200, {kWhite, kBlack, 0xCC9933, kRed, kNone, kNone}},
    {"End2", 300, 200, {0x33FFFF, kWhite, kBlack, 0xFF3300, 0xFF0033, 0xFFFF00}},
    {"End3", 300, 200, {kWhite, kRed, kNone, kNone, kNone, kNone}},
    {"End4", 300, 200, {kWhite, kRed, kNone, kNone, kNone, kNone}},
    {"Left1", 200, 200, {kWhite, kBlack, 0xFF0066, kNone, kNone, kNone}},
    {"Left2", 200, 200, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Left3", 200, 200, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Left4", 200, 200, {kWhite, 0xFF0033, kNone, kNone, kNone, kNone}},
    {"Right1", 200, 200, {kWhite, kBlack, 0xFF0066, kNone, kNone, kNone}},
    {"Right2", 200, 200, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Right3", 200, 200, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Right4", 200, 200, {kWhite, kBlack, kRed, kNone, kNone, kNone}},
    {"Right5", 200, 200, {kWhite, kBlack, kRed, kNone, kNone, kNone}},
    {"Ore", 100, 50, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Watasi", 100, 50, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Mi", 100, 50, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Wasi", 100, 50, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
    {"Teki", 100, 50, {kWhite, kBlack, kNone, kNone, kNone, kNone}},
}};

void PrintTo(const Content& content, std::ostream* out) { *out << content.name; }

std::string hex(QRgb colour)
{
    return "#" + QString::number(colour, 16).rightJustified(6, u'0').toUpper().toStdString();
}

// How many pixels show each colour, as decoded (red, green, blue; alpha dropped).
std::map<QRgb, int> census(const QImage& image)
{
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    return counts;
}

class PictureContent : public ::testing::TestWithParam<Content> { };

TEST_P(PictureContent, CoversItsWholeAreaAtItsSize)
{
    const Content& expected = GetParam();
    const QImage image = torvane::picture(expected.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(expected.width, expected.height));
    EXPECT_FALSE(image.hasAlphaChannel());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_EQ(qAlpha(image.pixel(x, y)), 255) << "see-through at " << x << "," << y;
}

TEST_P(PictureContent, ShowsExactlyItsColoursOnItsGround)
{
    const Content& expected = GetParam();
    const auto counts = census(torvane::picture(expected.name));
    ASSERT_FALSE(counts.empty());

    std::set<std::string> wanted;
    for (QRgb colour : expected.colours)
        if (colour != kNone)
            wanted.insert(hex(colour));
    std::set<std::string> shown;
    for (const auto& [colour, count] : counts)
        shown.insert(hex(colour));
    EXPECT_EQ(shown, wanted);

    const auto ground = std::max_element(
        counts.begin(), counts.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    EXPECT_EQ(hex(ground->first), hex(expected.colours[0])) << "the most frequent colour is the ground";

    // What the shared colour table would show in place of #8484FF and #FFFF06.
    EXPECT_FALSE(counts.contains(0x3333FF)) << "decoded with the wrong colour table";
    EXPECT_FALSE(counts.contains(0xFFFF33)) << "decoded with the wrong colour table";
}

INSTANTIATE_TEST_SUITE_P(
    All, PictureContent, ::testing::ValuesIn(kContents), [](const auto& info) { return std::string(info.param.name); });

class ApplicationIcon : public ::testing::TestWithParam<int> { };

// Each size is rendered from the one SVG: a disc of the game's pink, 116/128 of the square across, with a
// white V-sign hand outlined in dark on it and its sleeve in the blue of the player's last hand.
TEST_P(ApplicationIcon, IsTheHandOnItsDiscAtItsOwnSize)
{
    const int size = GetParam();
    const QImage image(QStringLiteral(":/icons/%1.png").arg(size));
    ASSERT_FALSE(image.isNull()) << "no icon at " << size << " px";
    ASSERT_EQ(image.size(), QSize(size, size));
    const QImage icon = image.convertToFormat(QImage::Format_ARGB32);

    // The silhouette is the disc alone, centred: clear beyond its rim, so no shadow falls to any side and
    // no ground fills the corners, and opaque within it, so nothing inside is see-through.
    const double centre = size / 2.0;
    const double radius = size * 58.0 / 128.0;
    std::map<QRgb, int> shown;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const QRgb pixel = icon.pixel(x, y);
            const double distance = std::hypot(x + 0.5 - centre, y + 0.5 - centre);
            if (distance > radius + 1) {
                ASSERT_EQ(qAlpha(pixel), 0) << "beyond the disc at " << x << "," << y;
            } else if (distance < radius - 1) {
                ASSERT_EQ(qAlpha(pixel), 255) << "see-through within the disc at " << x << "," << y;
            }
            if (qAlpha(pixel) == 255)
                ++shown[pixel & 0xFFFFFF];
        }

    // Every part of the hand shows at every size, each in its own flat colour or close to it where a small
    // size blends it with its neighbours.
    const auto near = [&](QRgb wanted) {
        int count = 0;
        for (const auto& [colour, pixels] : shown)
            if (std::max({std::abs(qRed(colour) - qRed(wanted)), std::abs(qGreen(colour) - qGreen(wanted)),
                    std::abs(qBlue(colour) - qBlue(wanted))})
                <= 32)
                count += pixels;
        return count;
    };
    EXPECT_GT(near(0xFF80FF), 0) << "no pink disc";
    EXPECT_GT(near(kWhite), 0) << "no white hand";
    EXPECT_GT(near(0x2A1B3D), 0) << "no dark outline";
    EXPECT_GT(near(0x8080FF), 0) << "no blue sleeve";
}

INSTANTIATE_TEST_SUITE_P(Sizes, ApplicationIcon, ::testing::ValuesIn(torvane::kIconSizes));

} // namespace
