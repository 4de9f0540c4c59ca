// SPDX-License-Identifier: MIT
// Torvane tests — every text asks for the game's family and gets the installed stand-in.
#include "GameWindow.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLineEdit>
#include <QRawFont>

#include <gtest/gtest.h>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

struct TextSize {
    const char* name;
    int pixels;
};

void PrintTo(const TextSize& t, std::ostream* out) { *out << t.name << " at " << t.pixels << " px"; }

class FontTest : public testing::TestWithParam<TextSize> {
protected:
    ui::GameWindow m_window;
};

TEST_P(FontTest, IsTheStandInAtItsPixelSize)
{
    const QWidget* widget = m_window.findChild<QWidget*>(QString::fromUtf8(GetParam().name));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->font().family(), u"ＭＳ Ｐゴシック"_s);
    const QFontInfo chosen(widget->font());
    EXPECT_EQ(chosen.family(), u"Monapo"_s);
    EXPECT_EQ(chosen.pixelSize(), GetParam().pixels);
    EXPECT_EQ(chosen.weight(), QFont::Normal);
    EXPECT_FALSE(chosen.italic());
}

// A desktop whose own font is bold, italic, underlined and struck out leaves every text of the game plain.
TEST(GameFont, StaysPlainUnderAnyDesktopFont)
{
    const QFont desktops = QApplication::font();
    QFont fancy = desktops;
    fancy.setBold(true);
    fancy.setItalic(true);
    fancy.setUnderline(true);
    fancy.setStrikeOut(true);
    QApplication::setFont(fancy);
    const ui::GameWindow window;
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        const QFont font = widget->font();
        EXPECT_TRUE(font.weight() == QFont::Normal && !font.italic() && !font.underline() && !font.strikeOut())
            << widget->objectName().toStdString() << ": " << font.toString().toStdString();
    }
    QApplication::setFont(desktops);
}

// 15.75, 18, 21.75 and 27.75 points at 96 dots per inch.
INSTANTIATE_TEST_SUITE_P(Texts, FontTest,
    testing::Values(TextSize{"Frame1", 21}, TextSize{"Option1", 24}, TextSize{"Option4", 24},
        TextSize{"mukaoption", 37}, TextSize{"TextWin", 37}, TextSize{"TextLose", 37}, TextSize{"Text1", 29},
        TextSize{"やるぜ", 29}, TextSize{"ぐう", 29}, TextSize{"ちょき", 29}, TextSize{"ぱあ", 29}));

// A character missing from the stand-in would be drawn from some other face, or as a box.
TEST(FontCoverage, TheStandInHasEveryCharacterTheWindowShows)
{
    ui::GameWindow window;
    QString shown = u"むかつくぜころす！！よわっちいころす！！0123456789"_s;
    for (QWidget* widget : window.findChildren<QWidget*>()) {
        shown += widget->toolTip();
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            shown += button->text();
        if (auto* frame = qobject_cast<QGroupBox*>(widget))
            shown += frame->title();
    }
    ASSERT_TRUE(shown.contains(u"「ピリオド」"_s));
    ASSERT_TRUE(shown.contains(u"じぶんのよびかた"_s));

    const QRawFont face = QRawFont::fromFont(window.font());
    EXPECT_EQ(face.familyName().toLower(), u"monapo"_s);
    for (const char32_t character : shown.toUcs4())
        EXPECT_TRUE(face.supportsCharacter(character)) << QString::fromUcs4(&character, 1).toStdString();
}

} // namespace
} // namespace torvane::test
