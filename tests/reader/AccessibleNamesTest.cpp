// SPDX-License-Identifier: MIT
// Torvane tests — what a screen reader finds in the window: names, descriptions, values, roles.
#include "BuiltInPictures.h"
#include "ElementTable.h"
#include "GraphicalButton.h"
#include "Pixels.h"
#include "ShownGame.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QWidget>

#include <gtest/gtest.h>

#include <utility>

namespace torvane::test {
namespace {

using namespace Qt::StringLiterals;

using E = form::Element;

QAccessibleInterface* reader(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }
QString nameOf(QWidget* widget) { return reader(widget)->text(QAccessible::Name); }
QString descriptionOf(QWidget* widget) { return reader(widget)->text(QAccessible::Description); }

bool isJapanese(const QString& text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x3000)
            return true;
    }
    return false;
}

class AccessibleNames : public ShownGame {
protected:
    // Every element on screen now can be told apart by ear: a Japanese name and description.
    void expectEveryVisibleElementSpoken(const char* moment)
    {
        for (const form::ElementRow& row : form::kElements) {
            QWidget* widget = m_window.widget(row.element);
            if (widget == nullptr || !widget->isVisible())
                continue;
            EXPECT_TRUE(isJapanese(nameOf(widget)))
                << moment << ": " << row.name << " is named " << nameOf(widget).toStdString();
            EXPECT_TRUE(isJapanese(descriptionOf(widget)))
                << moment << ": " << row.name << " is described as " << descriptionOf(widget).toStdString();
        }
    }
};

TEST_F(AccessibleNames, EveryElementOnScreenIsNamedAndDescribedThroughAWholeGame)
{
    expectEveryVisibleElementSpoken("opening");
    m_runtime.click(E::やるぜ);
    rouletteTo(1);
    expectEveryVisibleElementSpoken("roulette");
    m_runtime.click(E::ぱあ);
    expectEveryVisibleElementSpoken("won");
    for (int i = 0; i < 4; ++i)
        round(2, E::ぐう);
    ASSERT_TRUE(m_window.widget(E::mukaoption)->isVisible());
    expectEveryVisibleElementSpoken("taunt");
    m_runtime.click(E::mukaoption);
    for (int step = 1; step <= 7; ++step) {
        m_runtime.tick(E::KillTimer);
        expectEveryVisibleElementSpoken(("finisher step " + std::to_string(step)).c_str());
    }
}

struct Spoken {
    E element;
    const char* name;
    const char* description;
};

void PrintTo(const Spoken& s, std::ostream* out) { *out << form::row(s.element).name; }

class SpokenAs : public AccessibleNames, public testing::WithParamInterface<Spoken> { };

TEST_P(SpokenAs, ItsNameAndDescription)
{
    QWidget* widget = m_window.widget(GetParam().element);
    EXPECT_EQ(nameOf(widget), QString::fromUtf8(GetParam().name));
    EXPECT_EQ(descriptionOf(widget), QString::fromUtf8(GetParam().description));
}

// Buttons and options are named by their captions and described by their tooltips, as said: kana, phrases
// parted by spaces where the marks stood, ASCII digits; pictures by what they show.
INSTANTIATE_TEST_SUITE_P(Elements, SpokenAs,
    testing::Values(Spoken{E::やるぜ, "いくぜ", "テンキーの ピリオドでもいくぜ"},
        Spoken{E::ぐう, "ぐう", "テンキー1でも ぐうだぜ"}, Spoken{E::ぱあ, "ぱあ", "テンキー3でも ぱあだぜ"},
        Spoken{E::Option2, "わたし", "じぶんのよびかた"},
        Spoken{E::Frame1, "じぶんのよびかた", "じぶんのよびかたをえらぶ"}, Spoken{E::TextWin, "かち", "かったかず"},
        Spoken{E::TextLose, "まけ", "まけたかず"}, Spoken{E::Title, "タイトル", "ゲームの なまえ トーベイン"},
        Spoken{E::Left1, "あいてのぐー", "あいてのて"}, Spoken{E::Right1, "じぶんのぐう", "じぶんのて"},
        Spoken{E::Win, "かち", "しょうぶのけっか"}, Spoken{E::End3, "だいしょうり", "とどめ"},
        Spoken{E::Left4, "あいてのさいご", "とどめのあとのあいて"}, Spoken{E::Ore, "おれ", "じぶん"},
        Spoken{E::Teki, "てき", "あいて"}));

// Heard without the marks a reader says as words, while the player still sees them.
TEST_F(AccessibleNames, TheTauntButtonIsNamedByTheCaptionItShows)
{
    QWidget* taunt = m_window.widget(E::mukaoption);
    for (int i = 0; i < 5; ++i)
        round(3, E::ぐう); // five losses
    EXPECT_EQ(nameOf(taunt), u"むかつくぜころす"_s);
    EXPECT_EQ(descriptionOf(taunt), u"テンキーの 0でもころすぜ"_s);
    EXPECT_EQ(m_window.button(E::mukaoption)->text(), u"むかつくぜころす！！"_s);
    EXPECT_EQ(taunt->toolTip(), u"テンキーの「０」でもころすぜ！"_s);
    for (int i = 0; i < 10; ++i)
        round(2, E::ぐう); // now five wins ahead
    EXPECT_EQ(nameOf(taunt), u"よわっちいころす"_s);
}

TEST_F(AccessibleNames, ScoreFieldsGiveTheCountAsTheirValue)
{
    round(2, E::ぐう);
    round(2, E::ぐう);
    round(1, E::ちょき);
    EXPECT_EQ(reader(m_window.widget(E::TextWin))->text(QAccessible::Value), u"2"_s);
    EXPECT_EQ(reader(m_window.widget(E::TextLose))->text(QAccessible::Value), u"1"_s);
}

// A reader offers an option's click as a toggle and a push button's as a press, and tells a button held down
// as pressed, as it does for any other program's.
TEST_F(AccessibleNames, ButtonsOfferTheirClickAsTheirKindAndTellWhenHeldDown)
{
    const std::pair<E, QString> buttons[] = {{E::やるぜ, QAccessibleActionInterface::pressAction()},
        {E::ぐう, QAccessibleActionInterface::pressAction()}, {E::Option2, QAccessibleActionInterface::toggleAction()}};
    for (const auto& [element, action] : buttons) {
        auto* button = qobject_cast<QAbstractButton*>(m_window.widget(element));
        ASSERT_NE(button, nullptr) << form::row(element).name;
        EXPECT_EQ(reader(button)->actionInterface()->actionNames(), QStringList{action}) << form::row(element).name;
        button->setDown(true);
        EXPECT_TRUE(reader(button)->state().pressed) << form::row(element).name;
        button->setDown(false);
        EXPECT_FALSE(reader(button)->state().pressed) << form::row(element).name;
    }
}

// Readers meet pictures as images of the picture's size, not as bare panels.
TEST_F(AccessibleNames, PictureBoxesAreImagesOfTheirPicture)
{
    for (const form::ElementRow& row : form::kElements) {
        if (row.kind != form::Kind::PictureBox)
            continue;
        QAccessibleInterface* box = reader(m_window.widget(row.element));
        EXPECT_EQ(box->role(), QAccessible::Graphic) << row.name;
        QAccessibleImageInterface* image = box->imageInterface();
        ASSERT_NE(image, nullptr) << row.name;
        EXPECT_EQ(image->imageSize(), torvane::picture(row.name).size()) << row.name;
        EXPECT_EQ(image->imageDescription(), box->text(QAccessible::Description)) << row.name;
    }
}

} // namespace
} // namespace torvane::test
