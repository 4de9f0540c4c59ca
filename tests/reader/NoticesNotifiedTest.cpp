// SPDX-License-Identifier: MIT
// Torvane tests — notices as shown objects of the notification role (before Qt 6.8), in-process.
#include "ElementTable.h"
#include "GameWindow.h"
#include "Heard.h"

#include <QAccessible>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace torvane::test {

// Before Qt 6.8 no event carries words: a reader reads them off the object.
QString wordsOf(QAccessibleEvent*) { return {}; }

namespace {

using namespace Qt::StringLiterals;

using E = form::Element;

// Its words, where a reader finds them: the one text a notification holds, in view.
QString wordsIn(QAccessibleInterface* notice)
{
    if (notice->childCount() != 1 || notice->child(0)->role() != QAccessible::StaticText)
        return u"(not one text)"_s;
    QAccessibleInterface* text = notice->child(0);
    if (text->state().invisible != text->state().offscreen)
        return u"(half in view)"_s;
    return text->state().invisible ? u"(out of view)"_s : text->text(QAccessible::Name);
}

// A notice is an unnamed notification holding one text named by its words (Orca 43 brailles the texts in a
// notification, less what its name holds, and speaks the name too). Each stays in view with its words while the
// next two are said, so a reader that comes to it late still finds them; the text itself comes and goes with
// its notification and says nothing of it, so a notice coming into view stays one event.
TEST_F(Heard, NoticesHoldTheirWordsInViewWhileTheNextTwoAreSaid)
{
    const QString words[] = {u"いくぜ"_s, u"あいてちょき じぶんぐうで かち かちいち まけゼロ"_s, u"いくぜ"_s,
        u"あいてぱー じぶんちょきで かち かちに まけゼロ"_s};
    std::vector<QAccessibleInterface*> shown; // each notification as it came into view
    auto said = [&] {
        shown.clear();
        for (const Event& e : m_events) {
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(e.object);
            if (face && face->role() == QAccessible::Notification && e.type == QAccessible::ObjectShow)
                shown.push_back(face);
            if (face && face->role() == QAccessible::StaticText
                && face->parent()->role() == QAccessible::Notification) {
                EXPECT_EQ(e.type, QAccessible::NameChanged) << "an event of a notice's text of its own";
            }
        }
        const std::size_t n = shown.size();
        ASSERT_GE(n, 1u);
        for (std::size_t i = n > 3 ? n - 3 : 0; i < n; ++i) {
            EXPECT_EQ(wordsIn(shown[i]), words[i]) << "notice " << i << " after " << n;
            EXPECT_EQ(shown[i]->text(QAccessible::Name), QString()) << "notice " << i;
            // Readers pass over an object of no size.
            EXPECT_FALSE(shown[i]->rect().isEmpty()) << "notice " << i;
        }
    };
    // Before the first, no notice is in view.
    for (QObject* child : m_window.children()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(child);
        if (face != nullptr && face->role() == QAccessible::Notification) {
            EXPECT_EQ(wordsIn(face), u"(out of view)"_s);
        }
    }
    m_runtime.click(E::やるぜ);
    said();
    rouletteTo(2);
    m_runtime.click(E::ぐう);
    said();
    m_runtime.click(E::やるぜ);
    said();
    rouletteTo(3);
    m_runtime.click(E::ちょき);
    said();
    ASSERT_EQ(shown.size(), 4u) << "one notification comes into view for each notice";
    EXPECT_EQ(shown[3], shown[0]) << "three notices take turns";
}

// A notice is never seen and never takes a click: wherever the player clicks, the click reaches an element of
// the window, or the bare window, and never a notice lying over it.
TEST_F(Heard, NoticesNeverTakeAClick)
{
    round(2, E::ぐう);
    round(3, E::ぐう); // notices in view
    auto isElement = [&](const QWidget* hit) {
        return std::ranges::any_of(form::kElements, [&](const form::ElementRow& row) {
            const QWidget* element = m_window.widget(row.element);
            return element != nullptr && (hit == element || element->isAncestorOf(hit));
        });
    };
    int notices = 0;
    for (int y = 0; y < m_window.height(); y += 2) {
        for (int x = 0; x < m_window.width(); x += 2) {
            const QWidget* hit = m_window.childAt(x, y);
            if (hit != nullptr && !isElement(hit))
                ++notices;
        }
    }
    EXPECT_EQ(notices, 0) << "points where a click reaches no element of the window but something over it";
}

// Orca 43 brailles a button's label and name but not its description, and says the label first: each button
// is labelled, through a label never shown, by its name and then its key, so the word a player tabs to comes
// first. The window labels each as it makes it, so one made alone, before or without the runtime and its
// notices, has them too; the taunt button's label follows the caption it shows.
TEST_F(Heard, EachButtonIsLabelledByItsNameThenItsKey)
{
    auto labelOf = [](QWidget* button) {
        const auto labels = QAccessible::queryAccessibleInterface(button)->relations(QAccessible::Label);
        if (labels.size() != 1)
            return u"(%1 labels)"_s.arg(labels.size());
        return labels[0].first->state().invisible ? labels[0].first->text(QAccessible::Name) : u"(shown)"_s;
    };
    const std::pair<E, QString> labels[] = {{E::やるぜ, u"いくぜ テンキーの ピリオドでもいくぜ"_s},
        {E::ぐう, u"ぐう テンキー1でも ぐうだぜ"_s}, {E::ちょき, u"ちょき テンキー2でも ちょきだぜ"_s},
        {E::ぱあ, u"ぱあ テンキー3でも ぱあだぜ"_s}, {E::mukaoption, u"とどめのボタン テンキーの 0でもころすぜ"_s}};
    ui::GameWindow alone;
    for (const auto& [window, which] : {std::pair{&m_window, "played"}, std::pair{&alone, "alone"}}) {
        for (const auto& [button, label] : labels)
            EXPECT_EQ(labelOf(window->widget(button)), label) << which << ": " << form::row(button).name;
    }
    for (int i = 0; i < 5; ++i)
        round(3, E::ぐう); // five losses: the taunt button shows its caption
    EXPECT_EQ(labelOf(m_window.widget(E::mukaoption)), u"むかつくぜころす テンキーの 0でもころすぜ"_s);
}

} // namespace
} // namespace torvane::test
