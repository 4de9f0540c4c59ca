// SPDX-License-Identifier: MIT
// Torvane — the window's spoken notices: a screen reader voices each as it appears, wherever the focus is.
#include "Notices.h"

#include "AccessibleTexts.h"

#include <QAccessible>

namespace torvane::ui {

#if TORVANE_NOTICES_ANNOUNCED

Notices::Notices(QWidget* window)
    : m_window(window)
{
}

void Notices::say(const QString& text)
{
    if (text.isEmpty())
        return;
    QAccessibleAnnouncementEvent event(m_window, text);
    QAccessible::updateAccessibility(&event);
}

#else

Notice::Notice(QWidget* window)
    : QWidget(window)
{
    // One pixel, so that readers which skip empty objects still take it; it paints nothing and takes no clicks.
    setGeometry(0, 0, 1, 1);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(QString::fromUtf8(form::spoken::kNotice));
    hide();
}

Notices::Notices(QWidget* window)
{
    for (Notice*& notice : m_notices)
        notice = new Notice(window);
}

void Notices::say(const QString& text)
{
    if (text.isEmpty())
        return;
    m_notices[m_current]->hide();
    m_current = (m_current + 1) % m_notices.size();
    Notice* notice = m_notices[m_current];
    notice->setAccessibleName(text);
    notice->show(); // the moment readers voice it
}

#endif

} // namespace torvane::ui
