// SPDX-License-Identifier: MIT
// The one dispatch every caller shares: which events reach a handler, and what each adds to it.
#include "Form.h"
#include "Bindings.h"
#include "HandTables.h"
#include "Player.h"

#include <gtest/gtest.h>

#include <array>
#include <variant>

namespace torvane::form {
namespace {

constexpr std::array<Element, 4> kOptions{Element::Option1, Element::Option2, Element::Option3, Element::Option4};

// Checked here, not at compile time: a sanitizer build cannot compare handlers in a constant expression.
TEST(Bindings, ExactlyTheButtonsAndTimersHaveAHandler)
{
    for (const ElementRow& r : kElements) {
        const bool acts = r.kind == Kind::CommandButton || r.kind == Kind::OptionButton || r.kind == Kind::Timer;
        EXPECT_EQ(binding(r.element).event != nullptr, acts) << r.name;
    }
}

TEST(FormClick, AnOptionSelectsItselfAloneInItsFrameBeforeItsHandlerRuns)
{
    for (Element clicked : kOptions) {
        for (Element before : kOptions) {
            Form form;
            form.click(before);
            form.click(clicked);
            for (Element option : kOptions) {
                const bool selected = (form.screen().*std::get<OptionButton Screen::*>(binding(option).member)).Value;
                EXPECT_EQ(selected, option == clicked)
                    << row(option).name << " after " << row(before).name << " then " << row(clicked).name;
            }
        }
    }
    // The handler ran after the selection: the fourth option's pronoun is shown alone.
    Form form;
    form.click(Element::Option4);
    EXPECT_TRUE(form.screen().Wasi.Visible);
    EXPECT_FALSE(form.screen().Ore.Visible);
}

TEST(FormClick, ElementsWithoutAClickHandlerIgnoreIt)
{
    Form form;
    form.click(Element::やるぜ); // the roulette runs, so a stray timer handler would show
    const Screen before = form.screen();
    for (const ElementRow& r : kElements) {
        if (r.kind == Kind::CommandButton || r.kind == Kind::OptionButton)
            continue;
        form.click(r.element);
        EXPECT_EQ(form.screen(), before) << r.name;
    }
}

TEST(FormTick, AStoppedTimersTickReachesNoHandler)
{
    for (Element timer : {Element::Timer1, Element::MukaTimer, Element::KillTimer}) {
        Form form;
        const Screen before = form.screen();
        EXPECT_FALSE(form.tick(timer)) << row(timer).name;
        EXPECT_EQ(form.screen(), before) << row(timer).name;
    }
    Form form;
    form.click(Element::やるぜ);
    EXPECT_TRUE(form.tick(Element::Timer1));
    EXPECT_EQ(form.screen().Text1.Text, "1");
    EXPECT_FALSE(form.tick(Element::Title)); // not a timer
}

TEST(ScriptedPlayer, StopsTheRouletteOnTheWantedHandAndChooses)
{
    Form form;
    scripted::Player player(form);
    for (int opponent = 1; opponent <= 3; ++opponent) {
        for (int hand = 1; hand <= 3; ++hand) {
            player.round(opponent, scripted::handButton(hand));
            const Screen& s = form.screen();
            EXPECT_EQ(test::kHandOfDigit[s.Text1.Text.str()[0] - '0'], opponent);
            EXPECT_TRUE((s.*PlayerHands[static_cast<std::size_t>(hand - 1)]).Visible);
            EXPECT_EQ(s.Timer1.Interval, 0);
            EXPECT_TRUE((s.*test::kCard[opponent - 1][hand - 1]).Visible) << opponent << " against " << hand;
            EXPECT_EQ(s.Aiko.Visible + s.Win.Visible + s.Lose.Visible, 1) << opponent << " against " << hand;
        }
    }
}

} // namespace
} // namespace torvane::form
