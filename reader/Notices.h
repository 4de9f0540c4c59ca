// SPDX-License-Identifier: MIT
// Torvane — the window's spoken notices: a screen reader voices each as it appears, wherever the focus is.
#pragma once

#include <QString>

#include <memory>

class QAccessibleInterface;
class QObject;
class QWidget;

namespace torvane::reader {

// How a notice reaches a reader depends on the Qt the game is built with, and reader/CMakeLists.txt picks the
// one file that says how by TORVANE_NOTICES_ANNOUNCED: from Qt 6.8 the window hands a reader an announcement,
// which it says as it is (NoticesAnnounced.cpp); before, a notice is an object of the notification role shown,
// which readers say after their word for the role (NoticesNotified.cpp).
class Notices {
public:
    explicit Notices(QWidget* window);
    ~Notices();
    Notices(const Notices&) = delete;
    Notices& operator=(const Notices&) = delete;

    // Empty says nothing.
    void say(const QString& text);

    // What a reader is given for `object` if it is one of the notices' own widgets; null otherwise.
    static QAccessibleInterface* accessibleFor(QObject* object);

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

} // namespace torvane::reader
