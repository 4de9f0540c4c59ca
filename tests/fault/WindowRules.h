// SPDX-License-Identifier: MIT
// Torvane tests — the real window and runtime, and the rules its state and widgets must keep.
#pragma once

#include "Bindings.h"
#include "GraphicalButton.h"
#include "ScoreRule.h"
#include "ScreenRules.h"
#include "ShownGame.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <string>
#include <variant>

namespace torvane::test {

class RealWindow : public ShownGame {
protected:
    void SetUp() override
    {
        ShownGame::SetUp();
        m_before = m_runtime.screen();
    }

    // Empty when the state obeys every rule and the score moved as the one event since the last
    // check may move it. Call it after every click, key or tick: two events between checks could
    // judge a round and start the next, which no single event does.
    std::string brokenRule()
    {
        const Screen& s = m_runtime.screen();
        const ScoreCause cause = causeSeen(m_before, s);
        std::string broken = brokenStateRule(s);
        if (broken.empty())
            broken = brokenScoreRule(m_before, cause, s);
        m_finishers += m_before.Form.FinisherStep == 6 && s.Form.FinisherStep == 0; // step 7 ends it
        m_judged += cause.judgedHand != 0;
        m_before = s;
        return broken;
    }

    // Empty when every widget and timer shows the state as it is, as far as it is shown.
    std::string unmirrored() const
    {
        const Screen& s = m_runtime.screen();
        for (const form::ElementRow& row : form::kElements) {
            const form::Element element = row.element;
            QWidget* widget = m_window.widget(element);
            const std::string name(row.name);
            const form::Member& member = form::binding(element).member;
            if (const auto* box = std::get_if<PictureBox Screen::*>(&member)) {
                if (widget->isVisibleTo(&m_window) != (s.*(*box)).Visible)
                    return name + " visibility";
            } else if (const auto* field = std::get_if<TextBox Screen::*>(&member)) {
                // A hidden field's text waits until it shows.
                if (widget->isVisibleTo(&m_window) != (s.*(*field)).Visible)
                    return name + " visibility";
                if ((s.*(*field)).Visible
                    && m_window.textField(element)->text().toStdString() != (s.*(*field)).Text.str())
                    return name + " text";
            } else if (const auto* button = std::get_if<CommandButton Screen::*>(&member)) {
                if (widget->isVisibleTo(&m_window) != (s.*(*button)).Visible
                    || m_window.button(element)->text().toStdString() != (s.*(*button)).Caption)
                    return name + " visibility or caption";
            } else if (const auto* option = std::get_if<OptionButton Screen::*>(&member)) {
                if (m_window.option(element)->isChecked() != (s.*(*option)).Value)
                    return name + " selection";
            } else if (const auto* timer = std::get_if<Timer Screen::*>(&member)) {
                if (m_runtime.timer(element)->isActive() != ((s.*(*timer)).Interval != 0))
                    return name + " running";
            }
        }
        return "";
    }

    // Ticks the game's timers at a fixed rhythm of events, so the storm meets every mode, and
    // returns the first rule a tick broke.
    std::string tickEvery(long event)
    {
        static constexpr struct {
            long every;
            form::Element timer;
        } kRhythm[] = {{3, form::Element::Timer1}, {5, form::Element::MukaTimer}, {7, form::Element::KillTimer}};
        for (const auto& [every, timer] : kRhythm) {
            if (event % every != 0)
                continue;
            m_runtime.tick(timer);
            if (std::string broken = brokenRule(); !broken.empty())
                return broken + " after a tick of " + std::string(form::row(timer).name);
        }
        return "";
    }

    Screen m_before;
    int m_finishers = 0;
    int m_judged = 0;
};

} // namespace torvane::test
