// SPDX-License-Identifier: MIT
// Torvane — notices as shown objects of the notification role, which readers voice as they appear (before
// Qt 6.8, which has no announcements).
#include "Notices.h"

#include "AccessibleTexts.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <array>
#include <cstddef>

namespace torvane::ui {

namespace {

// One notice: drawn as nothing; to a screen reader, an object of the notification role named by its text.
// No Q_OBJECT: it has no signals or slots.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window)
        : QWidget(window)
    {
        // One pixel, so that readers which skip empty objects still take it; it paints nothing and takes no clicks.
        setGeometry(0, 0, 1, 1);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(QString::fromUtf8(form::spoken::kNotice));
        hide();
    }
};

} // namespace

// Notices take turns, so the one just shown keeps its text while the next is said: a reader that asks for it
// a moment late still hears that notice and not the next one.
struct Notices::Parts {
    std::array<Notice*, 3> notices{}; // owned by the window
    std::size_t current = 0;
};

Notices::Notices(QWidget* window)
    : m_parts(std::make_unique<Parts>())
{
    for (Notice*& notice : m_parts->notices)
        notice = new Notice(window);
}

Notices::~Notices() = default;

void Notices::say(const QString& text)
{
    if (text.isEmpty())
        return;
    Parts& p = *m_parts;
    p.notices[p.current]->hide();
    p.current = (p.current + 1) % p.notices.size();
    Notice* notice = p.notices[p.current];
    notice->setAccessibleName(text);
    notice->show(); // the moment readers voice it
}

QAccessibleInterface* Notices::accessibleFor(QObject* object)
{
    auto* notice = dynamic_cast<Notice*>(object);
    return notice == nullptr ? nullptr : new QAccessibleWidget(notice, QAccessible::Notification);
}

} // namespace torvane::ui
