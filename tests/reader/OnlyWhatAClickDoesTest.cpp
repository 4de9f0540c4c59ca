// SPDX-License-Identifier: MIT
// Torvane tests — the ways into the game that are not the window's clicks and keys (a reader's or any
// program's calls over the accessibility bus, an input method's text) do only what a click does, swept over
// every element in every screen state. A twin game given the element's real click is the oracle.
#include "Bindings.h"
#include "ShownGame.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <climits>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace torvane::test {
namespace {

using E = form::Element;
using Script = std::function<void(scripted::Player<Runtime>&, Runtime&)>;

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// Where the player can be when a call comes in: the scripted events that lead there.
struct ScreenState {
    std::string name;
    Script reach;
};

void taunt(scripted::Player<Runtime>& player, Runtime&)
{
    for (int i = 0; i < 5; ++i)
        player.round(2, E::ぐう);
}

// The finisher started and `ticks` of its steps played; the seventh ends it.
Script finisher(int ticks)
{
    return [ticks](scripted::Player<Runtime>& player, Runtime& runtime) {
        taunt(player, runtime);
        runtime.click(E::mukaoption);
        for (int i = 0; i < ticks; ++i)
            runtime.tick(E::KillTimer);
    };
}

std::vector<ScreenState> screenStates()
{
    std::vector<ScreenState> states{
        {"title", [](auto&, auto&) {}},
        {"roulette_running",
            [](auto&, Runtime& runtime) {
                runtime.click(E::やるぜ);
                for (int i = 0; i < 3; ++i)
                    runtime.tick(E::Timer1);
            }},
        {"round_won", [](auto& player, auto&) { player.round(2, E::ぐう); }},
        {"round_lost", [](auto& player, auto&) { player.round(3, E::ぐう); }},
        {"round_drawn", [](auto& player, auto&) { player.round(1, E::ぐう); }},
        {"taunt_shown", &taunt},
        {"finisher_started", finisher(0)},
    };
    for (int step = 1; step <= 6; ++step)
        states.push_back({"finisher_step_" + std::to_string(step), finisher(step)});
    states.push_back({"after_the_finisher", finisher(7)});
    return states;
}

// What the player sees of the game: the form's state and the fields' texts, which Qt's own accessibles could
// rewrite behind the state's back.
struct Seen {
    Screen state;
    std::vector<QString> fields;

    friend bool operator==(const Seen&, const Seen&) = default;
};

Seen seen(GameOnScreen& game)
{
    Seen s{game.runtime.screen(), {}};
    for (const form::ElementRow& row : form::kElements) {
        if (row.kind == form::Kind::TextBox)
            s.fields.push_back(game.window.textField(row.element)->text());
    }
    return s;
}

// The elements whose state or text differs, for the failure message.
std::string differences(const Seen& a, const Seen& b)
{
    std::string out;
    for (const form::ElementRow& row : form::kElements) {
        std::visit(Overloaded{[](std::monostate) {},
                       [&](auto member) {
                           if (!(a.state.*member == b.state.*member))
                               out += std::string(row.name) + " ";
                       }},
            form::binding(row.element).member);
    }
    if (!(a.state.Form == b.state.Form))
        out += "FinisherStep ";
    for (std::size_t i = 0; i < a.fields.size(); ++i) {
        if (a.fields[i] != b.fields[i])
            out += "field text \"" + a.fields[i].toStdString() + "\" vs \"" + b.fields[i].toStdString() + "\" ";
    }
    return out;
}

// Where a click on the element lands on it, nearest its middle: none where it does not show.
std::optional<QPoint> clickPoint(ui::GameWindow& window, QWidget& widget)
{
    if (!widget.isVisible())
        return std::nullopt;
    const QRect area(widget.mapTo(&window, QPoint(0, 0)), widget.size());
    if (window.childAt(area.center()) == &widget)
        return area.center();
    std::optional<QPoint> best;
    int nearest = INT_MAX;
    for (int y = area.top(); y <= area.bottom(); y += 2) {
        for (int x = area.left(); x <= area.right(); x += 2) {
            const int distance = (QPoint(x, y) - area.center()).manhattanLength();
            if (distance < nearest && window.childAt(QPoint(x, y)) == &widget) {
                nearest = distance;
                best = QPoint(x, y);
            }
        }
    }
    return best;
}

// A real click: pressed and let go at `at` in the window, found there by the window system's way in.
void realClick(ui::GameWindow& window, QPoint at)
{
    QWindow* handle = window.windowHandle();
    const QPointF local(at);
    const QPointF global(handle->mapToGlobal(at));
    QWindowSystemInterface::handleMouseEvent(
        handle, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent(
        handle, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
    QWindowSystemInterface::flushWindowSystemEvents();
}

// Qt's own press holds a button down and clicks it a moment later: that click lands before the game is read.
// The game's timers keep still meanwhile, as the twin's do.
void letAClickUnderWayLand(GameOnScreen& game)
{
    const QList<QAbstractButton*> buttons = game.window.findChildren<QAbstractButton*>();
    auto anyDown = [&] { return std::ranges::any_of(buttons, [](const QAbstractButton* b) { return b->isDown(); }); };
    if (!anyDown())
        return;
    std::vector<QSignalBlocker> still;
    for (QTimer* timer : game.runtime.findChildren<QTimer*>())
        still.emplace_back(timer);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !anyDown(); })) << "a button stays down";
}

// One way in: what it is called, and the call on the element's interface and widget.
struct Call {
    std::string name;
    std::function<void(QAccessibleInterface&, QWidget&)> run;
};

// Every action Qt names, offered by the element or not: a program on the bus may call any by name.
QStringList everyActionName()
{
    using A = QAccessibleActionInterface;
    return {A::pressAction(), A::toggleAction(), A::setFocusAction(), A::showMenuAction(), A::increaseAction(),
        A::decreaseAction(), A::scrollLeftAction(), A::scrollRightAction(), A::scrollUpAction(), A::scrollDownAction(),
        A::previousPageAction(), A::nextPageAction()};
}

// The offsets a client may pass at a text's edges: absurd, the caret as Qt's readers name it (-2), before it,
// its start, its end, one past it, absurd.
// Every offset in a (short) text and each edge past it.
std::vector<int> edgeOffsets(int length)
{
    std::vector<int> offsets{INT_MIN, -2, -1};
    for (int offset = 0; offset <= length + 1; ++offset)
        offsets.push_back(offset);
    offsets.push_back(INT_MAX);
    return offsets;
}

// Selection indexes, the one a field has among them.
constexpr int kSelectionIndexes[] = {INT_MIN, -1, 0, 1, INT_MAX};

constexpr QAccessible::TextBoundaryType kBoundaries[] = {QAccessible::CharBoundary, QAccessible::WordBoundary,
    QAccessible::SentenceBoundary, QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary};

// Every text call at every edge a client may pass. What each answers is the field's own test's to judge
// (AccessibleFieldTest.cpp); here, in every state, that none does more than a click.
std::vector<Call> textCallsAtTheEdges()
{
    auto onField = [](auto call) {
        return [call](QAccessibleInterface& f, QWidget& w) { call(*f.textInterface(), static_cast<QLineEdit&>(w)); };
    };
    using T = QAccessibleTextInterface;
    return {
        {"reading the whole text", onField([](T& t, QLineEdit&) {
             t.text(0, t.characterCount());
             t.cursorPosition();
         })},
        {"text between every two edges", onField([](T& t, QLineEdit&) {
             for (int start : edgeOffsets(t.characterCount())) {
                 for (int end : edgeOffsets(t.characterCount()))
                     t.text(start, end);
             }
         })},
        {"text at, before and after each edge by each boundary", onField([](T& t, QLineEdit&) {
             for (QAccessible::TextBoundaryType boundary : kBoundaries) {
                 for (int offset : edgeOffsets(t.characterCount())) {
                     int start = 0, end = 0;
                     t.textAtOffset(offset, boundary, &start, &end);
                     t.textBeforeOffset(offset, boundary, &start, &end);
                     t.textAfterOffset(offset, boundary, &start, &end);
                 }
             }
         })},
        {"selection by each index", onField([](T& t, QLineEdit&) {
             t.selectionCount();
             for (int index : kSelectionIndexes) {
                 int start = 0, end = 0;
                 t.selection(index, &start, &end);
             }
         })},
        {"character rectangles at each edge", onField([](T& t, QLineEdit&) {
             for (int offset : edgeOffsets(t.characterCount()))
                 t.characterRect(offset);
         })},
        {"offset at a point", onField([](T& t, QLineEdit& field) {
             for (int offset = 0; offset < t.characterCount(); ++offset)
                 t.offsetAtPoint(t.characterRect(offset).center());
             const QPoint beside = field.mapToGlobal(QPoint(-1, -1));
             for (QPoint point : {QPoint(INT_MIN, INT_MIN), QPoint(-1, -1), beside, QPoint(INT_MAX, INT_MAX)})
                 t.offsetAtPoint(point);
         })},
        {"attributes at each edge", onField([](T& t, QLineEdit&) {
             for (int offset : edgeOffsets(t.characterCount())) {
                 int start = 0, end = 0;
                 t.attributes(offset, &start, &end);
             }
         })},
        {"caret to each edge", onField([](T& t, QLineEdit&) {
             for (int offset : edgeOffsets(t.characterCount()))
                 t.setCursorPosition(offset);
         })},
        {"selecting between every two edges, by each index", onField([](T& t, QLineEdit& field) {
             for (int start : edgeOffsets(t.characterCount())) {
                 for (int end : edgeOffsets(t.characterCount())) {
                     for (int index : kSelectionIndexes) {
                         field.deselect();
                         t.setSelection(index, start, end);
                     }
                     field.deselect();
                     t.addSelection(start, end);
                 }
             }
         })},
        {"removing the selection by each index", onField([](T& t, QLineEdit& field) {
             for (int index : kSelectionIndexes) {
                 field.selectAll();
                 t.removeSelection(index);
             }
         })},
        {"scrolling to every two edges", onField([](T& t, QLineEdit&) {
             for (int start : edgeOffsets(t.characterCount())) {
                 for (int end : edgeOffsets(t.characterCount()))
                     t.scrollToSubstring(start, end);
             }
         })},
    };
}

// Every call but the offered actions, which are checked against the twin's click.
std::vector<Call> callsOn(QAccessibleInterface& face, const QStringList& offered)
{
    std::vector<Call> calls;
    for (const QString& action : everyActionName()) {
        if (!offered.contains(action))
            calls.push_back({"action " + action.toStdString(), [action](QAccessibleInterface& f, QWidget&) {
                                 if (QAccessibleActionInterface* actions = f.actionInterface())
                                     actions->doAction(action);
                             }});
    }
    // By index, a client names the action at that place in the list, and none beyond it.
    calls.push_back(
        {"action by each index outside the list and by unknown names", [](QAccessibleInterface& f, QWidget&) {
             QAccessibleActionInterface* actions = f.actionInterface();
             if (actions == nullptr)
                 return;
             const QStringList names = actions->actionNames();
             const int count = int(names.size());
             for (int index : {INT_MIN, -1, count, count + 1, INT_MAX})
                 actions->doAction(names.value(index));
             QStringList unknown = everyActionName();
             unknown << QString() << QStringLiteral("no such action");
             for (const QString& name : unknown)
                 EXPECT_TRUE(actions->keyBindingsForAction(name).isEmpty()) << name.toStdString();
             actions->doAction(QStringLiteral("no such action"));
         }});
    calls.push_back({"children at the edges", [](QAccessibleInterface& f, QWidget& w) {
                         const int count = f.childCount();
                         for (int index : {INT_MIN, -1, count, count + 1, INT_MAX})
                             EXPECT_EQ(f.child(index), nullptr) << "child " << index;
                         EXPECT_EQ(f.indexOfChild(nullptr), -1);
                         const QPoint beside = w.mapToGlobal(QPoint(-1, -1));
                         for (QPoint point : {QPoint(INT_MIN, INT_MIN), beside, QPoint(INT_MAX, INT_MAX)})
                             EXPECT_EQ(f.childAt(point.x(), point.y()), nullptr) << point.x() << "," << point.y();
                     }});
    // A button's caption stands in for its missing name only: its other texts are what the widget says.
    calls.push_back({"every text", [](QAccessibleInterface& f, QWidget& w) {
                         const auto* button = qobject_cast<QAbstractButton*>(&w);
                         const QString caption = button ? button->text().remove(QLatin1Char('&')) : QString();
                         for (QAccessible::Text t : {QAccessible::Description, QAccessible::Value, QAccessible::Help,
                                  QAccessible::Accelerator, QAccessible::DebugDescription}) {
                             const QString text = f.text(t);
                             if (!caption.isEmpty()) {
                                 EXPECT_NE(text, caption) << "text " << int(t) << " is the caption";
                             }
                         }
                     }});
    if (face.imageInterface() != nullptr) {
        calls.push_back({"image", [](QAccessibleInterface& f, QWidget& w) {
                             QAccessibleImageInterface& image = *f.imageInterface();
                             const QRect onScreen(image.imagePosition(), image.imageSize());
                             EXPECT_FALSE(onScreen.isEmpty());
                             EXPECT_TRUE(QRect(w.mapToGlobal(QPoint(0, 0)), w.size()).contains(onScreen))
                                 << "the image lies outside its box";
                             EXPECT_EQ(image.imageDescription(), f.text(QAccessible::Description));
                         }});
    }
    const std::pair<QAccessible::Text, const char*> texts[] = {{QAccessible::Name, "Name"},
        {QAccessible::Description, "Description"}, {QAccessible::Value, "Value"}, {QAccessible::Help, "Help"}};
    for (const auto& [t, name] : texts) {
        calls.push_back({std::string("setText ") + name,
            [t](QAccessibleInterface& f, QWidget&) { f.setText(t, QStringLiteral("99")); }});
    }
    if (face.textInterface() != nullptr) {
        const std::vector<Call> edges = textCallsAtTheEdges();
        calls.insert(calls.end(), edges.begin(), edges.end());
    }
    if (face.editableTextInterface() != nullptr) {
        auto edit = [](auto call) {
            return [call](QAccessibleInterface& f, QWidget&) { call(*f.editableTextInterface()); };
        };
        calls.insert(calls.end(),
            {
                {"insertText", edit([](QAccessibleEditableTextInterface& t) { t.insertText(0, QStringLiteral("9")); })},
                {"deleteText", edit([](QAccessibleEditableTextInterface& t) { t.deleteText(0, 1); })},
                {"replaceText",
                    edit([](QAccessibleEditableTextInterface& t) { t.replaceText(0, 1, QStringLiteral("99")); })},
            });
    }
    if (face.valueInterface() != nullptr) {
        calls.push_back({"value", [](QAccessibleInterface& f, QWidget&) {
                             QAccessibleValueInterface& value = *f.valueInterface();
                             value.currentValue();
                             value.minimumValue();
                             value.maximumValue();
                             value.minimumStepSize();
                             value.setCurrentValue(99);
                         }});
    }
    if (qobject_cast<QLineEdit*>(face.object()) != nullptr) {
        // As mozc sends keypad keys in hiragana mode: full-width text waiting, then confirmed.
        calls.insert(calls.end(),
            {
                {"input method: text waiting",
                    [](QAccessibleInterface&, QWidget& w) {
                        QInputMethodEvent waiting(QStringLiteral("．１"), QList<QInputMethodEvent::Attribute>());
                        QCoreApplication::sendEvent(&w, &waiting);
                    }},
                {"input method: text confirmed",
                    [](QAccessibleInterface&, QWidget& w) {
                        QInputMethodEvent confirmed;
                        confirmed.setCommitString(QStringLiteral("．１"));
                        QCoreApplication::sendEvent(&w, &confirmed);
                    }},
            });
    }
    return calls;
}

void PrintTo(const ScreenState& state, std::ostream* out) { *out << state.name; }

class OnlyWhatAClickDoes : public testing::TestWithParam<ScreenState> {
protected:
    // A fresh game in the screen state: each call meets the state as the player left it.
    std::optional<GameOnScreen>& fresh()
    {
        m_game.reset(); // one at a time
        m_game.emplace();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&m_game->window));
        GetParam().reach(m_game->player, m_game->runtime);
        return m_game;
    }

    std::optional<GameOnScreen> m_game;
};

TEST_P(OnlyWhatAClickDoes, EveryCallOnEveryElement)
{
    const std::string state = GetParam().name;
    int elements = 0;
    int showing = 0;
    int calls = 0;
    int clicks = 0; // offered actions held up against the twin's click
    for (const form::ElementRow& row : form::kElements) {
        if (row.kind == form::Kind::Timer)
            continue;
        ++elements;
        const std::string where = state + ", " + std::string(row.name) + ", ";

        // Every call that is not a click: nothing changes, and an element that does not show offers nothing.
        GameOnScreen& game = *fresh();
        QWidget& widget = *game.window.widget(row.element);
        const std::optional<QPoint> click = clickPoint(game.window, widget);
        QAccessibleInterface& face = *QAccessible::queryAccessibleInterface(&widget);
        const QStringList offered = face.actionInterface() ? face.actionInterface()->actionNames() : QStringList();
        if (!click) {
            EXPECT_TRUE(offered.isEmpty()) << where << "not showing, offers " << offered.join(", ").toStdString();
            EXPECT_FALSE(face.state().focusable) << where << "not showing, offers the focus";
        }
        if (row.kind == form::Kind::TextBox) {
            EXPECT_EQ(face.editableTextInterface(), nullptr) << where << "offers editable text";
            EXPECT_TRUE(face.state().readOnly) << where << "is not read-only";
            EXPECT_FALSE(face.state().editable) << where << "is editable";
            EXPECT_TRUE(face.state().selectableText) << where << "has no text a reader can select and copy";
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QCoreApplication::sendEvent(&widget, &query);
            EXPECT_FALSE(query.value(Qt::ImEnabled).toBool()) << where << "takes text from an input method";
        }
        if (const auto* button = qobject_cast<QAbstractButton*>(&widget)) {
            EXPECT_EQ(face.state().checkable, row.kind == form::Kind::OptionButton) << where << "checkable";
            EXPECT_EQ(face.state().checked, button->isChecked()) << where << "checked";
        }
        const Seen atStart = seen(game);
        for (const Call& call : callsOn(face, click ? offered : QStringList())) {
            ++calls;
            const Seen before = seen(game); // each call on its own, should one before it have failed
            {
                SCOPED_TRACE(where + call.name);
                call.run(face, widget);
            }
            letAClickUnderWayLand(game);
            const Seen after = seen(game);
            EXPECT_TRUE(after == before) << where << call.name << " changed " << differences(before, after);
            if (!click) {
                EXPECT_NE(game.window.focusWidget(), &widget) << where << call.name << " focused it";
            }
        }
        if (!click)
            continue;
        ++showing;

        // Every action offered does what the twin's real click did.
        Seen twin = atStart;
        {
            GameOnScreen& other = *fresh();
            realClick(other.window, *click);
            twin = seen(other);
        }
        for (const QString& action : offered) {
            ++calls;
            ++clicks;
            GameOnScreen& fresh_ = *fresh();
            QWidget& w = *fresh_.window.widget(row.element);
            QAccessible::queryAccessibleInterface(&w)->actionInterface()->doAction(action);
            letAClickUnderWayLand(fresh_);
            const Seen after = seen(fresh_);
            EXPECT_TRUE(after == twin) << where << "action " << action.toStdString() << " differs from a click in "
                                       << differences(twin, after);
        }
    }
    m_game.reset();
    RecordProperty("elements", elements);
    RecordProperty("calls", calls);
    std::cout << "[  swept   ] " << state << ": " << elements << " elements (" << showing << " showing), " << calls
              << " calls (" << clicks << " of them actions held up against a click)\n";
}

INSTANTIATE_TEST_SUITE_P(ScreenStates, OnlyWhatAClickDoes, testing::ValuesIn(screenStates()),
    [](const testing::TestParamInfo<ScreenState>& info) { return info.param.name; });

} // namespace
} // namespace torvane::test
