// SPDX-License-Identifier: MIT
// Torvane — the window's spoken notices: a screen reader voices each as it appears, wherever the focus is.
#pragma once

#include <QWidget>

#include <array>
#include <cstddef>

namespace torvane::ui {

// One notice: drawn as nothing; to a screen reader, an object of the notification role named by its text.
// No Q_OBJECT: it has no signals or slots.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window);
};

// Notices take turns, so the one just shown keeps its text while the next is said: a reader that asks
// for it a moment late still hears that notice and not the next one.
class Notices {
public:
    explicit Notices(QWidget* window);

    // Empty says nothing.
    void say(const QString& text);

private:
    std::array<Notice*, 3> m_notices{}; // owned by the window
    std::size_t m_current = 0;
};

} // namespace torvane::ui
