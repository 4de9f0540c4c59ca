// SPDX-License-Identifier: MIT
// Torvane tests — prints every text the game can hand a screen reader, each once, for a voice to judge.
//
//     torvane_spoken_texts [score bound]
//     torvane_spoken_texts --game
//
// One line each, "where<TAB>text": every element's name (with every caption its button can show) and
// description, and every notice over every transition of the exhaustive search, where the first place
// that hands it over. With --game, the names and descriptions, then the notices of one whole game in the
// order they are said, repeats included: three rounds, wins up to the finisher, the finisher and the next
// start. Nothing of Qt: the window takes these same texts from the form.
#include "AccessibleTexts.h"
#include "Announcement.h"
#include "Player.h"
#include "StateSpace.h"

#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>

namespace {

using namespace torvane;

class Texts {
public:
    void add(const std::string& where, const std::string& text)
    {
        if (!text.empty() && m_seen.insert(text).second)
            std::printf("%s\t%s\n", where.c_str(), text.c_str());
    }

private:
    std::set<std::string> m_seen;
};

void printElements(Texts& texts)
{
    for (const form::ElementRow& row : form::kElements) {
        const std::string name(row.name);
        texts.add("name of " + name, form::spokenName(row.element, row.caption));
        texts.add("description of " + name, form::spokenDescription(row.element));
    }
}

// One whole game as a player at the keypad plays it; every notice printed as it is said.
int playWholeGame()
{
    test::Driver d;
    scripted::Player player(d.form);
    auto step = [&](const auto& event) {
        const Screen before = d.screen;
        event();
        if (const std::string said = form::announcement(before, d.screen); !said.empty())
            std::printf("notice\t%s\n", said.c_str());
    };
    using E = form::Element;
    player.round(3, E::ちょき, step); // a win
    player.round(1, E::ぐう, step);   // a draw
    player.round(2, E::ぱあ, step);   // a loss
    while (!d.screen.mukaoption.Visible)
        player.round(2, E::ぐう, step);
    step([&] { d.click(E::mukaoption); });
    while (d.screen.KillTimer.Interval != 0)
        step([&] { d.tick(E::KillTimer); });
    step([&] { d.click(E::やるぜ); });
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    Texts texts;
    printElements(texts);
    if (argc > 1 && std::string_view(argv[1]) == "--game")
        return playWholeGame();
    const int bound = argc > 1 ? std::atoi(argv[1]) : 5;
    texts.add("a notice before its first", std::string(form::spoken::kNotice));

    const test::Exploration run = test::explore(
        bound, [](const Screen&) { return std::string(); },
        [&](const Screen& before, const test::PlayerEvent& event, const Screen& after) {
            for (std::size_t i = 0; i < test::kButtons.size(); ++i) {
                const form::Element button = test::kButtonElements[i];
                texts.add("name of " + std::string(form::row(button).name) + " after " + event.name(),
                    form::spokenName(button, (after.*test::kButtons[i]).Caption));
            }
            texts.add("notice after " + event.name(), form::announcement(before, after));
            return std::string();
        });
    if (!run.failure.empty()) {
        std::fprintf(stderr, "the search stopped: %s\n", run.failure.c_str());
        return 1;
    }
    return 0;
}
