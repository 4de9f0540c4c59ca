// SPDX-License-Identifier: MIT
// The 23 picture files: the exact GIF87a layout, and the library that serves them by name.
#include "BuiltInPictures.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

// One row per picture file: the size its header and image descriptor must state, and whether its
// colour table carries the two changed entries instead of the plain cube.
struct Expected {
    const char* name;
    int width;
    int height;
    bool variantPalette;
};

// Of the 23 rows only Win, Lose and End2 set variantPalette; the rest expect the plain cube.
constexpr std::array<Expected, 23> kPictures{{
    {"Title", 300, 200, false},
    {"Ikuze", 300, 200, false},
    {"Aiko", 300, 200, false},
    {"Win", 300, 200, true},
    {"Lose", 300, 200, true},
    {"End1", 300, 200, false},
    {"End2", 300, 200, true},
    {"End3", 300, 200, false},
    {"End4", 300, 200, false},
    {"Left1", 200, 200, false},
    {"Left2", 200, 200, false},
    {"Left3", 200, 200, false},
    {"Left4", 200, 200, false},
    {"Right1", 200, 200, false},
    {"Right2", 200, 200, false},
    {"Right3", 200, 200, false},
    {"Right4", 200, 200, false},
    {"Right5", 200, 200, false},
    {"Ore", 100, 50, false},
    {"Watasi", 100, 50, false},
    {"Mi", 100, 50, false},
    {"Wasi", 100, 50, false},
    {"Teki", 100, 50, false},
}};

// Lets gtest show a failing case by its picture name instead of the struct's raw bytes.
void PrintTo(const Expected& picture, std::ostream* out) { *out << picture.name; }

// 6×6×6 cube with green slowest, black beyond 215; the variant changes entries 47 and 211.
std::vector<std::uint8_t> expectedColourTable(bool variant)
{
    // Channel levels step by 0x33, so index 47 gives red kLevels[(47/6)%6]=kLevels[1]=0x33, green
    // kLevels[47/36]=kLevels[1]=0x33 and blue kLevels[47%6]=kLevels[5]=0xFF, which is #3333FF.
    static constexpr std::uint8_t kLevels[6] = {0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF};
    // 256 entries of three bytes each, zero-filled, so entries 216..255 stay black without further
    // writes.
    std::vector<std::uint8_t> table(768, 0);
    for (int index = 0; index < 216; ++index) {
        table[3 * index] = kLevels[(index / 6) % 6];
        table[3 * index + 1] = kLevels[index / 36];
        table[3 * index + 2] = kLevels[index % 6];
    }
    // Index 211 works out to #FFFF33 in the plain cube; the variant writes #8484FF over entry 47
    // and #FFFF06 over entry 211.
    if (variant) {
        const std::uint8_t lavender[3] = {0x84, 0x84, 0xFF};
        const std::uint8_t yellow[3] = {0xFF, 0xFF, 0x06};
        std::copy(lavender, lavender + 3, table.begin() + 3 * 47);
        std::copy(yellow, yellow + 3, table.begin() + 3 * 211);
    }
    return table;
}

std::vector<std::uint8_t> readFile(const std::string& path)
{
    // A file that cannot be opened reads as an empty vector, which the size assertion in the
    // layout test rejects.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// GIF stores 16-bit fields low byte first, so bytes 0x2C, 0x01 read as 300.
int word(const std::vector<std::uint8_t>& bytes, std::size_t at) { return bytes[at] | (bytes[at + 1] << 8); }

class PictureFile : public ::testing::TestWithParam<Expected> { };

TEST_P(PictureFile, HasTheOneFixedGif87aLayout)
{
    const Expected& picture = GetParam();
    const auto bytes = readFile(std::string(TORVANE_PICTURES_DIR) + "/" + picture.name + ".gif");
    // Header (13), colour table (768), image descriptor (10) and at least the code size, a block
    // length, data and a terminator must fit before any fixed offset is read.
    ASSERT_GT(bytes.size(), 13u + 768u + 10u + 4u);

    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF87a");
    EXPECT_EQ(word(bytes, 6), picture.width);
    EXPECT_EQ(word(bytes, 8), picture.height);
    EXPECT_EQ(bytes[10], 0xF7) << "global table of 256, 8-bit resolution, unsorted";
    EXPECT_EQ(bytes[11], 0) << "background index";
    EXPECT_EQ(bytes[12], 0) << "aspect ratio";
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 13, bytes.begin() + 13 + 768),
        expectedColourTable(picture.variantPalette));

    // An extension block (0x21) here would make it GIF89a material; only the image may follow.
    std::size_t at = 13 + 768;
    ASSERT_EQ(bytes[at], 0x2C) << "image descriptor right after the colour table";
    // Left and top position of the image are both zero, so it fills the logical screen.
    EXPECT_EQ(word(bytes, at + 1), 0);
    EXPECT_EQ(word(bytes, at + 3), 0);
    EXPECT_EQ(word(bytes, at + 5), picture.width);
    EXPECT_EQ(word(bytes, at + 7), picture.height);
    EXPECT_EQ(bytes[at + 9], 0) << "no local table, not interlaced";
    at += 10;
    EXPECT_EQ(bytes[at], 8) << "LZW minimum code size";
    ++at;
    // The first 9-bit code, least significant bit first, is the clear code 256.
    ASSERT_GE(bytes[at], 2);
    // The low 8 bits of the code come from the first data byte and the ninth from bit 0 of the
    // next.
    EXPECT_EQ(bytes[at + 1] | ((bytes[at + 2] & 0x01) << 8), 256);
    // Skips each sub-block by its length byte plus the byte itself, stopping on the zero-length
    // terminator.
    while (at < bytes.size() && bytes[at] != 0)
        at += bytes[at] + 1u;
    ASSERT_LT(at + 1, bytes.size()) << "image data runs off the end";
    EXPECT_EQ(bytes[at + 1], 0x3B) << "trailer right after the image data";
    EXPECT_EQ(at + 2, bytes.size()) << "nothing after the trailer";
}

TEST_P(PictureFile, DecodesAtItsSizeWithItsOwnColourTable)
{
    const Expected& expected = GetParam();
    const QImage image = torvane::picture(expected.name);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), expected.width);
    EXPECT_EQ(image.height(), expected.height);
    // Only an indexed image keeps the file's table, so color() and pixelIndex() below refer to it.
    ASSERT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.colorCount(), 256);
    EXPECT_EQ(image.color(47), expected.variantPalette ? qRgb(0x84, 0x84, 0xFF) : qRgb(0x33, 0x33, 0xFF));
    EXPECT_EQ(image.color(211), expected.variantPalette ? qRgb(0xFF, 0xFF, 0x06) : qRgb(0xFF, 0xFF, 0x33));
    // Entries 216..255 are padding: black, and never painted.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ASSERT_LT(image.pixelIndex(x, y), 216) << "at " << x << "," << y;
}

INSTANTIATE_TEST_SUITE_P(
    All, PictureFile, ::testing::ValuesIn(kPictures), [](const auto& info) { return std::string(info.param.name); });

// Names match exactly: a trailing space, different case or an empty name finds nothing.
TEST(PictureLibrary, AnUnknownNameGivesANullImage)
{
    EXPECT_TRUE(torvane::picture("Title ").isNull());
    EXPECT_TRUE(torvane::picture("title").isNull());
    EXPECT_TRUE(torvane::picture("").isNull());
}

} // namespace
