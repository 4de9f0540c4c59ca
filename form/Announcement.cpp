// SPDX-License-Identifier: MIT
// Torvane — what a screen reader says, unasked, after a handler has changed the screen.
#include "Announcement.h"

#include "AccessibleTexts.h"
#include "Roulette.h"

#include <array>
#include <string_view>
#include <utility>

namespace torvane::form {

namespace {

// Lettered as on the pictures: the opponent's long vowels are bars, the player's are not.
constexpr std::array<std::string_view, 4> kOpponentHands{"なし", "ぐー", "ちょき", "ぱー"};
constexpr std::array<std::string_view, 4> kPlayerHands{"なし", "ぐう", "ちょき", "ぱあ"};

// Pictures whose coming into view the finisher is made of, in the order they are said.
constexpr std::array<std::pair<PictureBox Screen::*, Element>, 8> kFinisherPictures{{
    {&Screen::Right4, Element::Right4},
    {&Screen::End1, Element::End1},
    {&Screen::End2, Element::End2},
    {&Screen::Left4, Element::Left4},
    {&Screen::Right5, Element::Right5},
    {&Screen::End3, Element::End3},
    {&Screen::End4, Element::End4},
    {&Screen::Title, Element::Title},
}};

// The last visible one wins, as when the round was judged.
int playerHand(const Screen& s)
{
    int hand = 0;
    for (int n = 1; n <= 3; ++n) {
        if ((s.*PlayerHands[n - 1]).Visible)
            hand = n;
    }
    return hand;
}

std::string_view result(const Screen& s)
{
    if (s.Aiko.Visible)
        return accessibleText(Element::Aiko).name;
    if (s.Win.Visible)
        return accessibleText(Element::Win).name;
    if (s.Lose.Visible)
        return accessibleText(Element::Lose).name;
    return "しょうぶなし";
}

std::string score(const Screen& s)
{
    return std::string(accessibleText(Element::TextWin).name) + s.TextWin.Text.str() + "、"
        + std::string(accessibleText(Element::TextLose).name) + s.TextLose.Text.str();
}

void sentence(std::string& text, std::string_view part)
{
    if (part.empty())
        return;
    if (!text.empty() && !text.ends_with("！"))
        text += "。";
    text += part;
}

} // namespace

std::string announcement(const Screen& before, const Screen& after)
{
    std::string text;
    const bool judged = before.Timer1.Interval != 0 && after.Timer1.Interval == 0;
    const bool started = before.Timer1.Interval == 0 && after.Timer1.Interval != 0;
    const bool finisherStarted = before.KillTimer.Interval == 0 && after.KillTimer.Interval != 0;
    const bool scoreChanged = before.TextWin.Text != after.TextWin.Text || before.TextLose.Text != after.TextLose.Text;

    if (judged) {
        sentence(text,
            "あいて「" + std::string(kOpponentHands[handOfCounter(after.Text1.Text.str())]) + "」、じぶん「"
                + std::string(kPlayerHands[playerHand(after)]) + "」で" + std::string(result(after)));
    }
    if (finisherStarted)
        sentence(text, "とどめ！");
    if (finisherStarted || before.KillTimer.Interval != 0) {
        std::string shown;
        for (const auto& [member, element] : kFinisherPictures) {
            if ((after.*member).Visible && !(before.*member).Visible) {
                if (!shown.empty())
                    shown += "、";
                shown += accessibleText(element).name;
            }
        }
        sentence(text, shown);
    }
    // After every round, also a draw; otherwise only when it changed.
    if (judged || scoreChanged)
        sentence(text, score(after));
    if (started)
        sentence(text, accessibleText(Element::Ikuze).name);

    if (after.mukaoption.Visible
        && (!before.mukaoption.Visible || before.mukaoption.Caption != after.mukaoption.Caption)) {
        // Its caption and, in the button's own tooltip words, its key.
        sentence(text, "「" + after.mukaoption.Caption + "」ボタン、" + std::string(row(Element::mukaoption).toolTip));
    }
    return text;
}

} // namespace torvane::form
