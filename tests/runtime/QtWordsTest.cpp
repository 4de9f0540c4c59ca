// SPDX-License-Identifier: MIT
// Torvane tests — Qt's own words (a field's menu) in the session's language.
// Run once under ja_JP.UTF-8 and once under C (see CMakeLists.txt).
#include "ShownGame.h"

#include <QAction>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>

#include <algorithm>
#include <memory>

namespace torvane::test {
namespace {

bool hasJapanese(const QString& text)
{
    return std::ranges::any_of(text, [](QChar c) { return c.unicode() >= 0x3000; });
}

class QtWords : public ShownGame { };

// Qt's English words for a read-only field's menu, the source texts of its translations.
TEST_F(QtWords, AFieldsMenuSpeaksTheSessionsLanguage)
{
    const bool japanese = QLocale::system().language() == QLocale::Japanese;
    std::unique_ptr<QMenu> menu(m_window.textField(E::TextWin)->createStandardContextMenu());
    QStringList words;
    for (const QAction* action : menu->actions()) {
        if (!action->isSeparator())
            words << action->text().section(QLatin1Char('\t'), 0, 0);
    }
    ASSERT_FALSE(words.isEmpty());
    const bool english = words.contains(QStringLiteral("&Copy")) || words.contains(QStringLiteral("Select All"));
    EXPECT_EQ(english, !japanese) << words.join(QStringLiteral(", ")).toStdString();
    EXPECT_EQ(std::ranges::all_of(words, hasJapanese), japanese) << words.join(QStringLiteral(", ")).toStdString();
}

} // namespace
} // namespace torvane::test
