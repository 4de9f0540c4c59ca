// SPDX-License-Identifier: MIT
// Torvane tests — what the runtime tells a screen reader as the game goes on, in-process.
#include "ScreenReaderSupport.h"
#include "Heard.h"

#include <QAccessible>
#include <QWidget>

#include <map>
#include <vector>

namespace torvane::test {
namespace {

using E = form::Element;

TEST_F(Heard, TheHiddenRouletteCounterIsSilentWhileItCounts)
{
    m_runtime.click(E::やるぜ);
    m_events.clear();
    for (int i = 0; i < 12; ++i)
        m_runtime.tick(E::Timer1);
    ASSERT_FALSE(m_window.widget(E::Text1)->isVisible());
    EXPECT_TRUE(eventsOf(E::Text1).empty()) << eventsOf(E::Text1).size() << " events from the hidden counter";
}

// The hands flicker 25 times a second: a reader hears of none of it, then of each picture whose
// visibility the round changed, once.
TEST_F(Heard, TheRouletteIsHeldBackAndItsNetChangeReportedOnce)
{
    m_runtime.click(E::やるぜ);
    std::map<QObject*, bool> atStart;
    for (const form::ElementRow& row : form::kElements) {
        if (row.kind == form::Kind::PictureBox)
            atStart[m_window.widget(row.element)] = m_window.widget(row.element)->isVisible();
    }
    m_events.clear();
    rouletteTo(2);
    rouletteTo(3);
    rouletteTo(2); // every hand on both sides has come and gone
    for (const Event& e : m_events)
        EXPECT_FALSE(e.type == QAccessible::ObjectShow || e.type == QAccessible::ObjectHide)
            << e.object->objectName().toStdString() << " came or went while the roulette ran";
    m_runtime.click(E::ぐう);
    for (const auto& [picture, wasVisible] : atStart) {
        const auto* widget = static_cast<QWidget*>(picture);
        int reports = 0;
        for (const Event& e : m_events) {
            if (e.object == picture && (e.type == QAccessible::ObjectShow || e.type == QAccessible::ObjectHide)) {
                ++reports;
                EXPECT_EQ(e.type == QAccessible::ObjectShow, widget->isVisible()) << widget->objectName().toStdString();
            }
        }
        EXPECT_EQ(reports, widget->isVisible() != wasVisible ? 1 : 0) << widget->objectName().toStdString();
    }
    // The round's own pictures: the opponent's scissors, the player's rock, the win card.
    for (E shown : {E::Left2, E::Right1, E::Win})
        EXPECT_TRUE(m_window.widget(shown)->isVisible()) << form::row(shown).name;
}

// A picture under another, as the round-start card under the title card, is there but not showing.
TEST_F(Heard, CoveredPicturesAreOffscreen)
{
    auto offscreen = [&](E e) { return QAccessible::queryAccessibleInterface(m_window.widget(e))->state().offscreen; };
    ASSERT_TRUE(m_window.widget(E::Ikuze)->isVisible() && m_window.widget(E::Title)->isVisible());
    EXPECT_TRUE(offscreen(E::Ikuze));
    EXPECT_FALSE(offscreen(E::Title));
    m_runtime.click(E::やるぜ);
    EXPECT_FALSE(offscreen(E::Ikuze));

    // Through a game, each shown picture is offscreen exactly when one above it in the table (the first on
    // top) covers all but a sliver of it.
    auto coveredFromAbove = [&](const form::ElementRow& row) {
        const QRect own = m_window.widget(row.element)->geometry();
        for (const form::ElementRow& above : form::kElements) {
            if (&above == &row)
                return false;
            const QWidget* cover = m_window.widget(above.element);
            const QRect covered = own.intersected(cover == nullptr ? QRect() : cover->geometry());
            if (above.kind == form::Kind::PictureBox && cover->isVisible()
                && covered.width() * covered.height() * 100 >= own.width() * own.height() * 95)
                return true;
        }
        return false;
    };
    auto everyPicture = [&](const char* moment) {
        for (const form::ElementRow& row : form::kElements) {
            if (row.kind == form::Kind::PictureBox && m_window.widget(row.element)->isVisible()) {
                EXPECT_EQ(offscreen(row.element), coveredFromAbove(row)) << moment << ": " << row.name;
            }
        }
    };
    everyPicture("the round started");
    for (int i = 0; i < 5; ++i)
        round(2, E::ぐう);
    everyPicture("five won");
    m_runtime.click(E::mukaoption);
    for (int step = 0; step < 7; ++step) {
        m_runtime.tick(E::KillTimer);
        everyPicture("the finisher");
    }

    // Any two pictures next to each other in the table, shown alone together, as a game may never show them.
    int covers = 0;
    for (std::size_t i = 0; i + 1 < form::kElements.size(); ++i) {
        const form::ElementRow& below = form::kElements[i + 1];
        if (form::kElements[i].kind != form::Kind::PictureBox || below.kind != form::Kind::PictureBox)
            continue;
        for (const form::ElementRow& row : form::kElements) {
            if (row.kind == form::Kind::PictureBox)
                m_window.widget(row.element)->setVisible(&row == &below || &row == &form::kElements[i]);
        }
        EXPECT_EQ(offscreen(below.element), coveredFromAbove(below)) << "under " << form::kElements[i].name;
        covers += int(coveredFromAbove(below));
    }
    EXPECT_GT(covers, 0);
}

// The finisher hides the focused start button: the focus waits off the score field, then comes back.
TEST_F(Heard, FocusOffAHiddenButtonSkipsTheScoreAndReturnsToTheStartButton)
{
    for (int i = 0; i < 5; ++i)
        round(2, E::ぐう);
    ASSERT_EQ(m_window.focusWidget(), m_window.widget(E::やるぜ));
    m_runtime.click(E::mukaoption);
    ASSERT_FALSE(m_window.widget(E::やるぜ)->isVisible());
    EXPECT_EQ(m_window.focusWidget(), nullptr);
    for (int step = 1; step <= 7; ++step) {
        m_runtime.tick(E::KillTimer);
        EXPECT_TRUE(m_window.focusWidget() == nullptr || m_window.focusWidget() == m_window.widget(E::やるぜ))
            << "step " << step;
    }
    EXPECT_EQ(m_window.focusWidget(), m_window.widget(E::やるぜ));
}

// Let go, the support gives back the update handler it found: events then reach whoever was there before.
TEST(ScreenReaderSupportAlone, GivesBackTheUpdateHandlerItFound)
{
    testApplication();
    const QAccessible::UpdateHandler mine = [](QAccessibleEvent*) {};
    const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(mine);
    {
        QWidget window;
        const reader::ScreenReaderSupport support(window, {});
    }
    EXPECT_EQ(QAccessible::installUpdateHandler(before), mine);
}

} // namespace
} // namespace torvane::test
