// SPDX-License-Identifier: MIT
// Torvane tests — graphical buttons: a flat face of the exact colour, the caption wrapped to it.
#include "GraphicalButton.h"
#include "GameFont.h"
#include "GameWindow.h"
#include "Pixels.h"

#include <QFontMetrics>
#include <QTest>

#include <gtest/gtest.h>

#include <set>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

struct WrapCase {
    const char* caption;
    const char* widthOf; // the line width: the advance of this text
    std::vector<const char*> lines;
};

void PrintTo(const WrapCase& c, std::ostream* out) { *out << c.caption << " in the width of " << c.widthOf; }

class WrapTest : public testing::TestWithParam<WrapCase> { };

TEST_P(WrapTest, BreaksWhereTheWidthRunsOut)
{
    const QFont font = ui::gameFont(37);
    const QStringList lines = ui::GraphicalButton::wrap(QString::fromUtf8(GetParam().caption), font,
        QFontMetrics(font).horizontalAdvance(QString::fromUtf8(GetParam().widthOf)));
    QStringList expected;
    for (const char* line : GetParam().lines)
        expected << QString::fromUtf8(line);
    EXPECT_EQ(lines, expected);
}

INSTANTIATE_TEST_SUITE_P(Captions, WrapTest,
    testing::Values(WrapCase{"いくぜ！", "いくぜ！", {"いくぜ！"}}, // fits: one line
        WrapCase{"あいうあいう", "あいう", {"あいう", "あいう"}},   // between any two characters
        WrapCase{"あいう！", "あいう", {"あい", "う！"}},           // no line opens with a closing mark
        WrapCase{"あいう」、え", "あいうx", {"あい", "う」、え"}},  // nor with a run of them
        WrapCase{"ab cd", "ab c", {"ab", "cd"}},                    // at a blank, which is dropped
        WrapCase{"abcdefgh", "abc", {"abc", "def", "gh"}}));        // a word wider than the line, anywhere

class ButtonFixture : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }
    ui::GraphicalButton& button(const char* name)
    {
        return *m_window.findChild<ui::GraphicalButton*>(QString::fromUtf8(name));
    }

    ui::GameWindow m_window;
};

TEST_F(ButtonFixture, FaceIsFlatAndExactlyItsColour)
{
    ui::GraphicalButton& start = button("やるぜ");
    for (const QColor colour : {QColor(255, 128, 255), QColor(128, 128, 255), QColor(0x12, 0x34, 0x56)}) {
        start.setFace(colour);
        const QImage image = grabbed(start);
        // Above the caption, left to right across the face.
        for (int x = 4; x < start.width() - 4; x += 7)
            ASSERT_EQ(image.pixelColor(x, 6), colour) << "column " << x;
        EXPECT_EQ(image.pixelColor(6, start.height() - 6), colour);
    }
}

// The desktop style's bevel frames the face in more than one shade, none of them the face's; held down, the
// face shows a dark line along its top and its left.
TEST_F(ButtonFixture, FramedByTheStylesBevelAndSunkWhenHeldDown)
{
    ui::GraphicalButton& start = button("やるぜ");
    const QColor face(255, 128, 255);
    start.setFace(face);
    const QImage up = grabbed(start);
    std::set<QRgb> ring;
    for (int x = 0; x < up.width(); ++x) {
        for (int y : {0, 1, up.height() - 2, up.height() - 1})
            ring.insert(up.pixel(x, y));
    }
    EXPECT_GE(ring.size(), 2u);
    EXPECT_FALSE(ring.contains(face.rgb()));

    const QRgb dark = start.palette().color(QPalette::Dark).rgb();
    const QPoint top(start.width() / 2, 2), left(2, start.height() / 2);
    EXPECT_EQ(up.pixel(top), face.rgb());
    EXPECT_EQ(up.pixel(left), face.rgb());
    start.setDown(true);
    const QImage down = grabbed(start);
    EXPECT_EQ(down.pixel(top), dark);
    EXPECT_EQ(down.pixel(left), dark);
    EXPECT_EQ(down.pixel(top + QPoint(0, 1)), face.rgb());
    // The caption goes down with it, a pixel right and a pixel down (looked for inside the focus frame).
    const QRect caption = up.rect().adjusted(6, 6, -6, -6);
    EXPECT_EQ(inkBands(down, caption, face).bounds, inkBands(up, caption, face).bounds.translated(1, 1));
}

// The caption is laid out once, and anew when the room for it or its font changes.
TEST_F(ButtonFixture, CaptionIsLaidOutAgainForANewWidthOrFont)
{
    ui::GraphicalButton& taunt = button("mukaoption");
    const QColor face(255, 128, 255);
    taunt.setFace(face);
    taunt.setText(u"むかつくぜころす！！"_s);
    taunt.show();
    auto lines = [&] {
        const QImage image = grabbed(taunt);
        return inkBands(image, image.rect().adjusted(6, 6, -6, -6), face).bands;
    };
    ASSERT_EQ(lines(), 2);
    taunt.resize(taunt.width() * 2, taunt.height());
    EXPECT_EQ(lines(), 1) << "wide enough for one line";
    QFont larger = taunt.font();
    larger.setPixelSize(larger.pixelSize() * 2);
    taunt.setFont(larger);
    EXPECT_EQ(lines(), 2) << "twice the size in twice the width";
}

// A focused button's dotted frame sits evenly inside its face: as far in from the right and the bottom as from
// the left and the top.
TEST_F(ButtonFixture, FocusFrameSitsEvenlyInsideTheFace)
{
    ui::GraphicalButton& start = button("やるぜ");
    const QRgb face = QColor(255, 128, 255).rgb();
    start.setFace(QColor::fromRgb(face));
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    start.setFocus();
    ASSERT_TRUE(start.hasFocus());
    const QImage image = grabbed(start);
    const QRect inner = image.rect().adjusted(2, 2, -2, -2); // the face, inside the bevel
    // The dots nearest each edge of the face, looked for in the middle of the other direction, away from the
    // caption and the corners.
    int left = inner.right(), right = inner.left(), top = inner.bottom(), bottom = inner.top();
    for (int y = inner.top(); y <= inner.bottom(); ++y) {
        for (int x = inner.left(); x <= inner.right(); ++x) {
            if (image.pixel(x, y) == face)
                continue;
            const bool nearSide = x < inner.left() + 6 || x > inner.right() - 6;
            const bool nearEnd = y < inner.top() + 6 || y > inner.bottom() - 6;
            if (nearSide && !nearEnd) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
            if (nearEnd && !nearSide) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    }
    EXPECT_EQ(left - inner.left(), inner.right() - right);
    EXPECT_EQ(top - inner.top(), inner.bottom() - bottom);
    EXPECT_GT(left, inner.left()) << "the frame stands off the bevel";
    EXPECT_GT(top, inner.top());
}

struct CaptionCase {
    const char* button;
    const char* caption; // null: the button's own
    int lines;
};

void PrintTo(const CaptionCase& c, std::ostream* out)
{
    *out << c.button << " captioned " << (c.caption ? c.caption : "as built");
}

class CaptionTest : public ButtonFixture, public testing::WithParamInterface<CaptionCase> { };

// The caption's ink, on the pixels: wholly on the face and in as many bands as lines.
TEST_P(CaptionTest, InkLiesOnTheFaceInItsLines)
{
    ui::GraphicalButton& target = button(GetParam().button);
    if (GetParam().caption != nullptr)
        target.setText(QString::fromUtf8(GetParam().caption));
    const QColor face(255, 128, 255);
    target.setFace(face);
    target.show();
    const QImage image = grabbed(target);

    const InkBands ink = inkBands(image, image.rect().adjusted(2, 2, -3, -3), face);
    EXPECT_EQ(ink.bands, GetParam().lines);
    ASSERT_FALSE(ink.bounds.isEmpty());
    // Clear of the bevel on all four sides.
    EXPECT_GT(ink.bounds.left(), 3);
    EXPECT_GT(ink.bounds.top(), 3);
    EXPECT_LT(ink.bounds.right(), image.width() - 4);
    EXPECT_LT(ink.bounds.bottom(), image.height() - 4);
    // Centred as a block.
    EXPECT_LE(std::abs(ink.bounds.left() - (image.width() - 1 - ink.bounds.right())), 6);
    EXPECT_LE(std::abs(ink.bounds.top() - (image.height() - 1 - ink.bounds.bottom())), 8);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CaptionTest,
    testing::Values(CaptionCase{"mukaoption", "むかつくぜころす！！", 2},
        CaptionCase{"mukaoption", "よわっちいころす！！", 2}, CaptionCase{"やるぜ", nullptr, 1},
        CaptionCase{"ぐう", nullptr, 1}, CaptionCase{"ちょき", nullptr, 1}, CaptionCase{"ぱあ", nullptr, 1}));

// The runtime sets every button's face on every tick: only a change may cost a repaint.
TEST_F(ButtonFixture, RepaintsOnlyWhenItsFaceChanges)
{
    struct PaintCounter : QObject {
        bool eventFilter(QObject*, QEvent* event) override
        {
            paints += int(event->type() == QEvent::Paint);
            return false;
        }
        int paints = 0;
    } counter;
    ui::GraphicalButton& start = button("やるぜ");
    start.installEventFilter(&counter);
    auto paintsAfter = [&](auto change) {
        QCoreApplication::processEvents();
        counter.paints = 0;
        change();
        QCoreApplication::processEvents();
        return counter.paints;
    };
    const QColor pink(255, 128, 255);
    EXPECT_EQ(paintsAfter([&] { start.setFace(pink); }), 1);
    EXPECT_EQ(paintsAfter([&] { start.setFace(pink); }), 0);
    EXPECT_EQ(paintsAfter([&] { start.setSystemFace(); }), 1);
    EXPECT_EQ(paintsAfter([&] { start.setSystemFace(); }), 0);
}

TEST_F(ButtonFixture, SpacePressesAFocusedButton)
{
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    ui::GraphicalButton& start = button("やるぜ");
    int clicks = 0;
    QObject::connect(&start, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(m_window.windowHandle(), Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace torvane::test
