// SPDX-License-Identifier: MIT
// Torvane tests — notices as the window's announcements (Qt 6.8 and later), in-process.
#include "Heard.h"

#include <QAccessible>
#include <QWidget>

#include <vector>

namespace torvane::test {

QString wordsOf(QAccessibleEvent* event)
{
    if (event->type() != QAccessible::Announcement)
        return {};
    return static_cast<QAccessibleAnnouncementEvent*>(event)->message();
}

namespace {

using namespace Qt::StringLiterals;

using E = form::Element;

// Each notice is one announcement of its words by the window, and nothing of the notification role shows.
TEST_F(Heard, EachNoticeIsAnnouncedOnceByTheWindow)
{
    m_runtime.click(E::やるぜ);
    rouletteTo(2);
    m_runtime.click(E::ぐう);
    m_runtime.click(E::やるぜ);
    std::vector<QString> announced;
    for (const Event& e : m_events) {
        if (e.type == QAccessible::Announcement) {
            EXPECT_EQ(e.object, &m_window) << e.words.toStdString();
            announced.push_back(e.words);
        }
        auto* widget = qobject_cast<QWidget*>(e.object);
        QAccessibleInterface* face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
        EXPECT_FALSE(face && face->role() == QAccessible::Notification) << widget->objectName().toStdString();
    }
    EXPECT_EQ(announced,
        (std::vector<QString>{u"いくぜ"_s, u"あいてちょき じぶんぐうで かち かちいち まけゼロ"_s, u"いくぜ"_s}));
}

} // namespace
} // namespace torvane::test
