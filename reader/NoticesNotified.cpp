// SPDX-License-Identifier: MIT
// Torvane — notices as shown objects of the notification role, which readers voice as they appear (before
// Qt 6.8, which has no announcements).
#include "Notices.h"

#include "AccessibleTexts.h"

#include <QAccessibleWidget>
#include <QWidget>

#include <array>
#include <cstddef>

namespace torvane::reader {

namespace {

// It paints nothing and takes no clicks; it keeps the size Qt gives a child, never empty, so that readers
// which skip empty objects still take it.
void makeInvisibleToTheEye(QWidget* widget)
{
    widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    widget->setFocusPolicy(Qt::NoFocus);
}

// A notice's words: to a screen reader, a text named by them. The widget itself stays hidden and is said to be
// in view while its notice is, so a notice coming into view is one event and not two.
// No Q_OBJECT: it has no signals or slots.
class NoticeWords : public QWidget {
public:
    explicit NoticeWords(QWidget* notice)
        : QWidget(notice)
    {
        // Hidden for good, it takes no click and no focus.
        setAccessibleName(QString::fromUtf8(form::spoken::kNotice));
        hide();
    }
};

class NoticeWordsAccessible : public QAccessibleWidget {
public:
    explicit NoticeWordsAccessible(NoticeWords* words)
        : QAccessibleWidget(words, QAccessible::StaticText)
    {
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        const bool hidden = !widget()->parentWidget()->isVisible();
        state.invisible = hidden;
        state.offscreen = hidden;
        return state;
    }
};

// One notice: an object of the notification role that holds its words, itself unnamed. Orca 43 puts on the
// braille line the texts inside a notification, less any its name already holds, and speaks its name before
// them: named by its words too, it would leave the braille line blank or say them twice.
class Notice : public QWidget {
public:
    explicit Notice(QWidget* window)
        : QWidget(window)
        , m_words(new NoticeWords(this))
    {
        makeInvisibleToTheEye(this);
        hide();
    }

    void setWords(const QString& words) { m_words->setAccessibleName(words); }

private:
    NoticeWords* m_words; // owned as a child
};

} // namespace

// Notices take turns and each stays in view until its turn comes again, so a reader that comes to one a
// moment late, when the next has come, still finds its words in view.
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
    p.current = (p.current + 1) % p.notices.size();
    Notice* notice = p.notices[p.current];
    notice->hide(); // the oldest, said three notices ago
    notice->setWords(text);
    notice->show(); // the moment readers voice it
}

QAccessibleInterface* Notices::accessibleFor(QObject* object)
{
    if (auto* notice = dynamic_cast<Notice*>(object))
        return new QAccessibleWidget(notice, QAccessible::Notification);
    if (auto* words = dynamic_cast<NoticeWords*>(object))
        return new NoticeWordsAccessible(words);
    return nullptr;
}

} // namespace torvane::reader
