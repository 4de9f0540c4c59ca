// SPDX-License-Identifier: MIT
// Torvane — what a screen reader says, unasked, after a handler has changed the screen.
#include "Announcement.h"

#include "AccessibleTexts.h"
#include "Roulette.h"

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace torvane::form {

namespace {

using namespace spoken;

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
    return kNoContest;
}

// One phrase more, parted from the last by a space alone: every mark that would make a pause is said as a
// word by a reader at its default punctuation level.
void say(std::string& text, std::string_view phrase)
{
    if (phrase.empty())
        return;
    if (!text.empty())
        text += ' ';
    text += phrase;
}

// Words run together into one phrase.
std::string phrase(std::initializer_list<std::string_view> words)
{
    std::string joined;
    for (std::string_view word : words)
        joined += word;
    return joined;
}

void sayScore(std::string& text, const Screen& s)
{
    say(text, phrase({accessibleText(Element::TextWin).name, spokenNumber(s.TextWin.Text.str())}));
    say(text, phrase({accessibleText(Element::TextLose).name, spokenNumber(s.TextLose.Text.str())}));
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
        say(text, phrase({kOpponent, kOpponentHands[handOfCounter(after.Text1.Text.str())]}));
        say(text, phrase({kSelf, kPlayerHands[playerHand(after)], kWith}));
        say(text, result(after));
    }
    if (finisherStarted)
        say(text, kFinisher);
    if (finisherStarted || before.KillTimer.Interval != 0) {
        for (const auto& [member, element] : kFinisherPictures) {
            if ((after.*member).Visible && !(before.*member).Visible)
                say(text, accessibleText(element).name);
        }
    }
    // After every round, also a draw; otherwise only when it changed.
    if (judged || scoreChanged)
        sayScore(text, after);
    if (started)
        say(text, accessibleText(Element::Ikuze).name);

    if (after.mukaoption.Visible
        && (!before.mukaoption.Visible || before.mukaoption.Caption != after.mukaoption.Caption)) {
        // Its caption and, in the button's own tooltip words, its key.
        say(text, phrase({spokenForm(after.mukaoption.Caption), kButton}));
        say(text, spokenDescription(Element::mukaoption));
    }
    return text;
}

} // namespace torvane::form
