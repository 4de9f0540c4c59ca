// Torvane tests — what a screen reader is told as the game goes: one event for each change, none without.
#include "Pixels.h"
#include "Play.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace torvane::test {
namespace {

using E = form::Element;

// One update event as the handler saw it: the object's name, or empty when the event has no
// object, its type, and for value changes the new value as text.
struct Heard {
    QString element;
    QAccessible::Event type;
    QString value; // of value changes
};

// A global, since Qt calls the handler as a plain function with no test object; tests clear it
// before each stretch they check.
std::vector<Heard> g_heard;

// Installed as Qt's accessibility update handler in SetUp; records every event in order, repeats
// included.
void listen(QAccessibleEvent* event)
{
    QString value;
    if (event->type() == QAccessible::ValueChanged)
        value = static_cast<QAccessibleValueChangeEvent*>(event)->value().toString();
    g_heard.push_back({event->object() ? event->object()->objectName() : QString(), event->type(), value});
}

class Announcements : public Play {
protected:
    void SetUp() override
    {
        QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility();
        // TearDown still runs after this skip, which is why it fetches the platform again and
        // checks it for null.
        if (platform == nullptr)
            GTEST_SKIP() << "this platform has no accessibility";
        // Switched on so that Qt passes update events to the installed handler at all.
        platform->setActive(true);
        QAccessible::installUpdateHandler(&listen);
        Play::SetUp();
        // Cleared after Play::SetUp shows the window, so the events of showing it never count in a
        // test.
        g_heard.clear();
    }

    void TearDown() override
    {
        QAccessible::installUpdateHandler(nullptr);
        if (QPlatformAccessibility* platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
            platform->setActive(false);
    }

    // Object names of every element of the given kind whose widget is visible right now, walking
    // the form's element table.
    std::set<QString> visible(form::Kind kind) const
    {
        std::set<QString> names;
        for (const form::ElementRow& row : form::kElements) {
            if (row.kind == kind && m_window.widget(row.element)->isVisible())
                names.insert(m_window.widget(row.element)->objectName());
        }
        return names;
    }

    // A set of names, so an object announced twice for one type counts once here.
    std::set<QString> heard(QAccessible::Event type) const
    {
        std::set<QString> names;
        for (const Heard& h : g_heard) {
            if (h.type == type)
                names.insert(h.element);
        }
        return names;
    }

    static std::set<QString> minus(const std::set<QString>& a, const std::set<QString>& b)
    {
        std::set<QString> rest;
        for (const QString& x : a) {
            if (!b.contains(x))
                rest.insert(x);
        }
        return rest;
    }

    // Runs one handler and checks that exactly the pictures and buttons that came and went were announced.
    template <class Step>
    void act(const std::string& what, Step step)
    {
        const auto picturesBefore = visible(form::Kind::PictureBox);
        const auto buttonsBefore = visible(form::Kind::CommandButton);
        // Snapshot, clear, run, snapshot: announcements are matched against the net change, so a
        // widget shown and hidden within one step must raise neither event.
        g_heard.clear();
        step();
        const auto picturesAfter = visible(form::Kind::PictureBox);
        const auto buttonsAfter = visible(form::Kind::CommandButton);
        // For example, if Win was hidden before and is visible after, shown is {Win}, and exactly
        // the name Win must be heard as ObjectShow.
        auto shown = minus(picturesAfter, picturesBefore);
        shown.merge(minus(buttonsAfter, buttonsBefore));
        auto hidden = minus(picturesBefore, picturesAfter);
        hidden.merge(minus(buttonsBefore, buttonsAfter));
        // heard covers every kind, so a show or hide event from anything but a picture or button
        // makes the sets differ.
        EXPECT_EQ(heard(QAccessible::ObjectShow), shown) << what;
        EXPECT_EQ(heard(QAccessible::ObjectHide), hidden) << what;
    }

    // A round checked handler by handler; what was heard afterwards is the hand button's.
    void checkedRound(const std::string& what, int opponent, E hand)
    {
        // Every start click, roulette tick and hand click is checked alone; g_heard is left
        // holding only the hand click's events.
        m_player.round(opponent, hand, [&](const auto& event) { act(what, event); });
    }

    // Kept in order with repeats, unlike heard, so a count announced twice fails the comparison.
    std::vector<std::pair<QString, QString>> valueChanges() const
    {
        std::vector<std::pair<QString, QString>> changes;
        for (const Heard& h : g_heard) {
            if (h.type == QAccessible::ValueChanged)
                changes.emplace_back(h.element, h.value);
        }
        return changes;
    }
};

using Changes = std::vector<std::pair<QString, QString>>;

TEST_F(Announcements, ResultCardsAndScoresAreAnnouncedWhenTheyChange)
{
    act("start", [&] { m_runtime.click(E::やるぜ); });
    act("roulette", [&] { m_runtime.tick(E::Timer1); });
    // The counter changes on every tick, yet must raise no value change.
    EXPECT_TRUE(valueChanges().empty()) << "the hidden counter is not a score";
    act("win", [&] { m_runtime.click(E::ぱあ); });
    EXPECT_TRUE(heard(QAccessible::ObjectShow).contains(u("Win")));
    EXPECT_EQ(valueChanges(), (Changes{{u("TextWin"), u("1")}}));

    checkedRound("draw", 1, E::ぐう);
    EXPECT_TRUE(heard(QAccessible::ObjectShow).contains(u("Aiko")));
    EXPECT_TRUE(valueChanges().empty()) << "a draw leaves both counts";

    // Opponent code 3 is paper against the player's rock, a loss: only the lose count moves, from
    // 0 to 1.
    checkedRound("loss", 3, E::ぐう);
    EXPECT_EQ(valueChanges(), (Changes{{u("TextLose"), u("1")}}));
}

TEST_F(Announcements, TheTauntButtonIsAnnouncedWithItsCaptionAndItsBlinkingIsNot)
{
    for (int i = 0; i < 4; ++i)
        round(2, E::ぐう);
    // Four unchecked wins, rock against scissors, then a fifth checked one, which brings up the
    // taunt button with its caption.
    checkedRound("fifth win", 2, E::ぐう);
    EXPECT_TRUE(heard(QAccessible::ObjectShow).contains(u("mukaoption")));
    EXPECT_TRUE(heard(QAccessible::NameChanged).contains(u("mukaoption")));

    // Cleared so the four blink ticks stand alone: they must raise no event of any type.
    g_heard.clear();
    for (int i = 0; i < 4; ++i)
        m_runtime.tick(E::MukaTimer);
    EXPECT_TRUE(g_heard.empty()) << "blinking changes only a colour";

    checkedRound("sixth win", 2, E::ぐう);
    EXPECT_FALSE(heard(QAccessible::NameChanged).contains(u("mukaoption"))) << "the same caption again";
}

TEST_F(Announcements, EveryFinisherStepAnnouncesWhatItShowsAndHides)
{
    for (int i = 0; i < 5; ++i)
        round(2, E::ぐう);
    act("taunt pressed", [&] { m_runtime.click(E::mukaoption); });
    // Each of the seven finisher ticks is checked by act for its own shows and hides.
    for (int step = 1; step <= 7; ++step) {
        const std::string what = "finisher step " + std::to_string(step);
        act(what, [&] { m_runtime.tick(E::KillTimer); });
        // The count is set once, where the great victory gives way to the end; the losses were 0 already.
        const Changes expected = step == 6 ? Changes{{u("TextWin"), u("100")}} : Changes{};
        EXPECT_EQ(valueChanges(), expected) << what;
        if (step == 5) {
            // An empty g_heard also means act found no picture or button came or went on this
            // step.
            EXPECT_TRUE(g_heard.empty()) << "step 5 holds the great victory and changes nothing";
        }
    }
}

} // namespace
} // namespace torvane::test
