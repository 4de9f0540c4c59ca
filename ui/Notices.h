// SPDX-License-Identifier: MIT
// Torvane — the window's spoken notices: a screen reader voices each as it appears, wherever the focus is.
#pragma once

#include <QWidget>
#include <QtGlobal>

#include <array>
#include <cstddef>

// Qt 6.8 hands a reader an announcement, which it says as it is; before, a notice was an object of the
// notification role shown, which readers say after their word for the role (通知, which espeak-ng's
// Japanese voice spells). Chosen here alone, by the Qt the game is built with.
#define TORVANE_NOTICES_ANNOUNCED (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0))

namespace torvane::ui {

#if !TORVANE_NOTICES_ANNOUNCED
// One notice: drawn as nothing; to a screen reader, an object of the notification role named by its text.
// No Q_OBJECT: it has no signals or slots.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window);
};
#endif

// Announced by the window; before Qt 6.8, notices take turns, so the one just shown keeps its text while the
// next is said: a reader that asks for it a moment late still hears that notice and not the next one.
class Notices {
public:
    explicit Notices(QWidget* window);

    // Empty says nothing.
    void say(const QString& text);

private:
#if TORVANE_NOTICES_ANNOUNCED
    QWidget* m_window; // announces
#else
    std::array<Notice*, 3> m_notices{}; // owned by the window
    std::size_t m_current = 0;
#endif
};

} // namespace torvane::ui
