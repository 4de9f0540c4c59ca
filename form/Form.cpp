// SPDX-License-Identifier: MIT
// Torvane — the window's events as calls into the game: one handler per event, dispatched once for all.
#include "Form.h"

#include "Bindings.h"

#include <variant>

namespace torvane::form {

void Form::click(Element element)
{
    const ElementRow& clicked = row(element);
    if (clicked.kind != Kind::CommandButton && clicked.kind != Kind::OptionButton)
        return;
    const Binding& target = binding(element);
    if (const auto* selected = std::get_if<OptionButton Screen::*>(&target.member)) {
        // The options of one frame exclude each other; the clicked one is selected first.
        for (const ElementRow& other : kElements) {
            if (other.kind == Kind::OptionButton && other.container == clicked.container) {
                auto option = std::get<OptionButton Screen::*>(binding(other.element).member);
                (m_game.screen.*option).Value = option == *selected;
            }
        }
    }
    (m_game.*target.event)();
}

bool Form::tick(Element timer)
{
    if (row(timer).kind != Kind::Timer)
        return false;
    const Binding& target = binding(timer);
    if ((m_game.screen.*std::get<Timer Screen::*>(target.member)).Interval == 0)
        return false;
    (m_game.*target.event)();
    return true;
}

void Form::keyDown(std::uint16_t keyCode, std::uint16_t shift) { m_game.Form_KeyDown(keyCode, shift); }

} // namespace torvane::form
