// SPDX-License-Identifier: MIT
// Torvane tests — the window as built: caption, size, places, tab order and stacking.
#include "GameWindow.h"
#include "Pixels.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

class WindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    QWidget& element(const char* name)
    {
        auto* widget = m_window.findChild<QWidget*>(QString::fromUtf8(name));
        if (widget == nullptr)
            throw std::runtime_error(std::string("no element ") + name);
        return *widget;
    }

    void showOnly(std::initializer_list<const char*> names)
    {
        for (QWidget* child : m_window.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
            child->hide();
        for (const char* name : names)
            element(name).show();
    }

    ui::GameWindow m_window;
};

TEST_F(WindowTest, HasItsCaptionAndAFixedClientArea)
{
    EXPECT_EQ(m_window.windowTitle(), u"Torvane Ver.2.0       By Quillby"_s);
    EXPECT_EQ(m_window.size(), QSize(751, 417));
    EXPECT_EQ(m_window.minimumSize(), QSize(751, 417));
    EXPECT_EQ(m_window.maximumSize(), QSize(751, 417));
}

TEST_F(WindowTest, TimersAreNotWidgets)
{
    for (const char* timer : {"Timer1", "MukaTimer", "KillTimer"})
        EXPECT_EQ(m_window.findChild<QWidget*>(QString::fromUtf8(timer)), nullptr) << timer;
}

struct Placement {
    const char* name;
    QRect inWindow; // pixels from the client area's top-left corner
};

void PrintTo(const Placement& p, std::ostream* out) { *out << p.name; }

class PlacementTest : public WindowTest, public testing::WithParamInterface<Placement> { };

TEST_P(PlacementTest, StandsAtItsPixels)
{
    QWidget& widget = element(GetParam().name);
    EXPECT_EQ(QRect(widget.mapTo(&m_window, QPoint(0, 0)), widget.size()), GetParam().inWindow);
}

// Left edges of 8062, 3382, 8872 and 832 twips lie 7 twips past a pixel and take that pixel.
INSTANTIATE_TEST_SUITE_P(Layout, PlacementTest,
    testing::Values(Placement{"Title", {224, 8, 304, 204}}, Placement{"Right1", {537, 8, 204, 204}},
        Placement{"Right5", {536, 8, 204, 204}}, Placement{"Ikuze", {225, 8, 304, 204}},
        Placement{"Left1", {8, 8, 204, 204}}, Placement{"Watasi", {591, 224, 104, 54}},
        Placement{"Teki", {55, 224, 104, 54}}, Placement{"TextWin", {463, 232, 71, 46}},
        Placement{"やるぜ", {200, 216, 353, 81}}, Placement{"mukaoption", {8, 304, 185, 105}},
        Placement{"Frame1", {560, 288, 177, 121}}, Placement{"Option1", {568, 312, 105, 24}},
        Placement{"Option4", {568, 384, 121, 20}}));

TEST_F(WindowTest, OptionsStandInsideTheFrame)
{
    for (const char* name : {"Option1", "Option2", "Option3", "Option4"})
        EXPECT_EQ(element(name).parentWidget(), &element("Frame1")) << name;
}

TEST_F(WindowTest, TextFieldsAreReadOnlyAndLeftAligned)
{
    for (const char* name : {"TextWin", "TextLose"}) {
        auto* field = qobject_cast<QLineEdit*>(&element(name));
        ASSERT_NE(field, nullptr) << name;
        EXPECT_TRUE(field->isReadOnly()) << name;
        EXPECT_EQ(field->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << name;
    }
}

TEST_F(WindowTest, TabWalksTheElementsByTabIndex)
{
    // The opening state: no taunt button, no counter field.
    element("mukaoption").hide();
    element("Text1").hide();
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    ASSERT_EQ(QApplication::focusWidget(), &element("やるぜ"));

    QStringList walk;
    for (int i = 0; i < 8; ++i) {
        QTest::keyClick(m_window.windowHandle(), Qt::Key_Tab);
        walk << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(walk,
        (QStringList{
            u"ぐう"_s, u"ちょき"_s, u"ぱあ"_s, u"TextWin"_s, u"TextLose"_s, u"Option1"_s, u"やるぜ"_s, u"ぐう"_s}));
}

// Which element covers which is decided by table order, not by the order they were shown in.
TEST_F(WindowTest, EarlierElementsCoverLaterOnesWhateverOrderTheyAreShownIn)
{
    showOnly({"Title", "Ikuze", "Watasi", "Ore", "TextWin", "TextLose", "やるぜ"});
    element("Ore").show(); // shown last, still beneath
    element("Ikuze").show();
    element("やるぜ").show();
    const QImage window = grabbed(m_window);

    EXPECT_TRUE(windowShows(window, element("Title")));
    EXPECT_FALSE(grabbed(element("Title")) == grabbed(element("Ikuze")));
    // Ikuze starts a pixel further right: its last column shows beside the title card.
    const QImage ikuze = grabbed(element("Ikuze"));
    EXPECT_NE(ikuze.pixel(303, 100), m_window.palette().color(QPalette::Window).rgb());
    for (int y = 0; y < 204; ++y)
        ASSERT_EQ(window.pixel(528, 8 + y), ikuze.pixel(303, y)) << "row " << y;

    EXPECT_TRUE(windowShows(window, element("Watasi")));
    // Ore starts a pixel further left: its first column shows beside the chosen label.
    const QImage ore = grabbed(element("Ore"));
    EXPECT_NE(ore.pixel(0, 20), m_window.palette().color(QPalette::Window).rgb());
    for (int y = 0; y < 54; ++y)
        ASSERT_EQ(window.pixel(590, 224 + y), ore.pixel(0, y)) << "row " << y;

    // The score fields lie on the start button's face; their rounded frames let the face through.
    EXPECT_TRUE(windowShows(window, element("TextWin"), 2));
    EXPECT_TRUE(windowShows(window, element("TextLose"), 2));
}

} // namespace
} // namespace torvane::test
