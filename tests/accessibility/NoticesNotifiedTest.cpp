// SPDX-License-Identifier: MIT
// Torvane tests — notices as shown objects of the notification role (before Qt 6.8), in-process.
#include "Heard.h"

#include <QAccessible>
#include <QWidget>

#include <vector>

namespace torvane::test {

// Before Qt 6.8 no event carries words: a reader reads them off the object.
QString wordsOf(QAccessibleEvent*) { return {}; }

namespace {

using namespace Qt::StringLiterals;

using E = form::Element;

// Each notice keeps its words while the next shows, so a reader asking late still gets them.
TEST_F(Heard, NoticesTakeTurnsAndKeepTheirWords)
{
    const QString words[] = {u"いくぜ"_s, u"あいてちょき じぶんぐうで かち かちいち まけゼロ"_s, u"いくぜ"_s};
    std::vector<QWidget*> shown; // the notification shown after each event
    auto said = [&] {
        for (QObject* child : m_window.children()) {
            auto* widget = qobject_cast<QWidget*>(child);
            QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
            if (face && face->role() == QAccessible::Notification && widget->isVisible())
                shown.push_back(widget);
        }
        const std::size_t n = shown.size();
        ASSERT_GE(n, 1u);
        EXPECT_EQ(shown[n - 1]->accessibleName(), words[n - 1]) << "notice " << n - 1 << " is said";
        if (n > 1) {
            EXPECT_NE(shown[n - 2], shown[n - 1]) << "notice " << n - 2 << " gives way to another";
            EXPECT_EQ(shown[n - 2]->accessibleName(), words[n - 2]) << "notice " << n - 2 << " keeps its words";
        }
    };
    m_runtime.click(E::やるぜ);
    said();
    rouletteTo(2);
    m_runtime.click(E::ぐう);
    said();
    m_runtime.click(E::やるぜ);
    said();
    ASSERT_EQ(shown.size(), 3u) << "one notice shows at a time";
    EXPECT_NE(shown[2], shown[0]) << "three notices take turns";
}

} // namespace
} // namespace torvane::test
