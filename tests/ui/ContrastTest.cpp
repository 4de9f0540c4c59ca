// SPDX-License-Identifier: MIT
// Torvane tests — contrast between two colours, and the caption colour chosen for a face.
#include "Contrast.h"

#include <gtest/gtest.h>

#include <iomanip>

namespace torvane::test {
namespace {

struct RatioCase {
    QRgb first;
    QRgb second;
    double ratio; // to two decimals
};

void PrintTo(const RatioCase& c, std::ostream* out)
{
    *out << std::hex << std::setfill('0') << '#' << std::setw(6) << (c.first & 0xffffff) << " on #" << std::setw(6)
         << (c.second & 0xffffff);
}

class ContrastRatioTest : public testing::TestWithParam<RatioCase> { };

TEST_P(ContrastRatioTest, MatchesTheKnownFigureEitherWayRound)
{
    const QColor first = QColor::fromRgb(GetParam().first);
    const QColor second = QColor::fromRgb(GetParam().second);
    EXPECT_NEAR(ui::contrastRatio(first, second), GetParam().ratio, 0.006);
    EXPECT_NEAR(ui::contrastRatio(second, first), GetParam().ratio, 0.006);
}

INSTANTIATE_TEST_SUITE_P(Colours, ContrastRatioTest,
    testing::Values(RatioCase{0xffffff, 0x000000, 21.0}, // the widest there is
        RatioCase{0x123456, 0x123456, 1.0},              // a colour on itself
        RatioCase{0xffffff, 0xff80ff, 2.15},             // white on the pink face
        RatioCase{0x000000, 0xff80ff, 9.78},             // black on the pink face
        RatioCase{0xffffff, 0x8080ff, 3.26},             // white on the light-blue face
        RatioCase{0x000000, 0x8080ff, 6.45},             // black on the light-blue face
        RatioCase{0xffffff, 0x424245, 10.02},            // a dark scheme's caption on its button
        RatioCase{0x767676, 0xffffff, 4.54},             // just reads
        RatioCase{0x777777, 0xffffff, 4.48}));           // just does not

struct ReadableCase {
    const char* why;
    QRgb face;
    QRgb preferred;
    QRgb chosen;
};

void PrintTo(const ReadableCase& c, std::ostream* out) { *out << c.why; }

class ReadableOnTest : public testing::TestWithParam<ReadableCase> { };

TEST_P(ReadableOnTest, KeepsThePreferredColourOnlyWhereItReads)
{
    const QColor chosen = ui::readableOn(QColor::fromRgb(GetParam().face), QColor::fromRgb(GetParam().preferred));
    EXPECT_EQ(chosen.rgb(), QColor::fromRgb(GetParam().chosen).rgb());
}

INSTANTIATE_TEST_SUITE_P(Faces, ReadableOnTest,
    testing::Values(ReadableCase{"white on pink gives way to black", 0xff80ff, 0xffffff, 0x000000},
        ReadableCase{"black on pink stays", 0xff80ff, 0x000000, 0x000000},
        ReadableCase{"white on light blue gives way to black", 0x8080ff, 0xffffff, 0x000000},
        ReadableCase{"white on a dark button stays", 0x424245, 0xffffff, 0xffffff},
        ReadableCase{"a grey that just reads stays", 0xffffff, 0x767676, 0x767676},
        ReadableCase{"a grey that just does not gives way", 0xffffff, 0x777777, 0x000000},
        ReadableCase{"black on navy gives way to white", 0x000080, 0x000000, 0xffffff},
        ReadableCase{"on mid grey the better of the two wins", 0x777777, 0xffffff, 0x000000}));

} // namespace
} // namespace torvane::test
