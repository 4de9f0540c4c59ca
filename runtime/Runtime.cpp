// SPDX-License-Identifier: MIT
// Torvane — runs the game in its window: events in, the game's state out to the widgets.
#include "Runtime.h"

#include "AccessibleTexts.h"
#include "Announcement.h"
#include "Bindings.h"
#include "GameApplication.h"
#include "GameWindow.h"
#include "GraphicalButton.h"
#include "KeyMap.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

namespace torvane {

namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

QString toQString(const std::string& utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

// A system colour leaves the face to the desktop's palette.
void paintFace(ui::GraphicalButton& button, Colour colour)
{
    if (colour.isSystemColour())
        button.setSystemFace();
    else
        button.setFace(QColor(colour.red(), colour.green(), colour.blue()));
}

} // namespace

Runtime::Runtime(ui::GameWindow& window)
    : m_window(window)
    , m_screenReader(window, kNumLockOnKeysyms)
{
    for (const form::ElementRow& row : form::kElements) {
        const form::Element element = row.element;
        switch (row.kind) {
        case form::Kind::Timer: {
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer); // coarse timers may slip 5 %, too much for the 40 ms roulette
            connect(timer, &QTimer::timeout, this, [this, element] { tick(element); });
            m_timers[form::indexOf(element)] = timer;
            break;
        }
        case form::Kind::CommandButton:
        case form::Kind::OptionButton:
            connect(qobject_cast<QAbstractButton*>(m_window.widget(element)), &QAbstractButton::clicked, this,
                [this, element] { click(element); });
            break;
        default: break;
        }
    }
    // Key preview: the native window gets each key press once, before any widget does.
    m_window.winId(); // makes the native window now, so the filter is in place before any key
    m_window.windowHandle()->installEventFilter(this);
    // The game's keys past a screen reader: the application sees each event before any filter.
    if (auto* application = dynamic_cast<ui::GameApplication*>(QCoreApplication::instance()))
        application->setScreenReaderSupport(&m_screenReader);
}

Runtime::~Runtime()
{
    if (auto* application = dynamic_cast<ui::GameApplication*>(QCoreApplication::instance()))
        application->setScreenReaderSupport(nullptr);
}

void Runtime::show()
{
    apply();
    m_window.show();
}

void Runtime::click(form::Element element)
{
    m_form.click(element);
    apply();
}

bool Runtime::keyDown(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    const std::uint16_t keyCode = keyCodeOf(key, modifiers, keysym);
    m_form.keyDown(keyCode, shiftStateOf(modifiers));
    apply();
    // A game key is not passed on: in its NumLock-off form it would also move the focus
    // or the selected option.
    return keyCode != kIgnoredKeyCode;
}

void Runtime::tick(form::Element timer)
{
    if (m_form.tick(timer))
        apply();
}

bool Runtime::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        return keyDown(press->key(), press->modifiers(), press->nativeVirtualKey());
    }
    // A tick already due could otherwise still run between the close and the end of the event loop.
    if (event->type() == QEvent::Close) {
        for (QTimer* timer : m_timers) {
            if (timer != nullptr)
                timer->stop();
        }
    }
    return QObject::eventFilter(watched, event);
}

void Runtime::apply()
{
    const Screen& now = m_form.screen();
    const Screen* before = m_applied ? &*m_applied : nullptr; // null: nothing shown yet
    for (const form::ElementRow& row : form::kElements) {
        const form::Element element = row.element;
        QWidget* widget = m_window.widget(element);
        std::visit(Overloaded{
                       [](std::monostate) {},
                       [&](PictureBox Screen::*member) {
                           const PictureBox& state = now.*member;
                           if (before == nullptr || (before->*member).Visible != state.Visible)
                               widget->setVisible(state.Visible);
                       },
                       [&](TextBox Screen::*member) {
                           const TextBox& state = now.*member;
                           auto* field = m_window.textField(element);
                           // The field tells readers of its new text itself; the notices say what it means.
                           if (before == nullptr || (before->*member).Text.str() != state.Text.str())
                               field->setText(toQString(state.Text.str()));
                           if (before == nullptr || (before->*member).Visible != state.Visible)
                               field->setVisible(state.Visible);
                       },
                       [&](CommandButton Screen::*member) {
                           const CommandButton& state = now.*member;
                           ui::GraphicalButton* button = m_window.button(element);
                           if (before == nullptr || (before->*member).Caption != state.Caption) {
                               button->setText(toQString(state.Caption));
                               // The caption as said; a button without one takes the table's name.
                               button->setAccessibleName(toQString(form::spokenName(element, state.Caption)));
                           }
                           if (before == nullptr || (before->*member).BackColor != state.BackColor)
                               paintFace(*button, state.BackColor);
                           if (before == nullptr || (before->*member).Visible != state.Visible) {
                               // Qt would hand the focus on to the next in line, the read-only score field.
                               if (!state.Visible && m_window.focusWidget() == button)
                                   button->clearFocus();
                               button->setVisible(state.Visible);
                           }
                       },
                       [&](OptionButton Screen::*member) {
                           const OptionButton& state = now.*member;
                           if (before == nullptr || (before->*member).Value != state.Value) {
                               QRadioButton* option = m_window.option(element);
                               const QSignalBlocker quiet(option);
                               option->setChecked(state.Value);
                           }
                       },
                       [&](Timer Screen::*member) {
                           const std::int32_t interval = (now.*member).Interval;
                           if (before != nullptr && (before->*member).Interval == interval)
                               return;
                           QTimer* timer = m_timers[form::indexOf(element)];
                           if (interval == 0)
                               timer->stop();
                           else
                               timer->start(interval);
                       },
                   },
            form::binding(element).member);
    }
    // The roulette's hands come and go 25 times a second: readers hear only where the round left them.
    m_screenReader.holdVisibilityEvents(now.Timer1.Interval != 0);
    if (before != nullptr)
        m_screenReader.say(toQString(form::announcement(*before, now)));
    // Focus that fell off a hidden button waits for the start button, the one to press next once it shows.
    ui::GraphicalButton* start = m_window.button(form::Element::やるぜ);
    if (m_window.focusWidget() == nullptr && start->isVisible())
        start->setFocus();
    m_applied = now;
}

} // namespace torvane
