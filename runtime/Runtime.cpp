// SPDX-License-Identifier: MIT
// Torvane — runs the game in its window: events in, the game's state out to the widgets.
#include "Runtime.h"

#include "Announcement.h"
#include "Bindings.h"
#include "GameWindow.h"
#include "GraphicalButton.h"
#include "KeyMap.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <string_view>

namespace torvane {

namespace {

template <class... Visitors>
struct Overloaded : Visitors... {
    using Visitors::operator()...;
};

// Whether one part of an element's state differs from what the window shows; with nothing shown yet, all do.
template <class State, class Part>
bool changed(const State* before, const State& now, Part State::*part)
{
    return before == nullptr || before->*part != now.*part;
}

// A system colour leaves the face to the desktop's palette.
void paintFace(ui::GraphicalButton& button, Colour colour)
{
    if (colour.isSystemColour())
        button.setSystemFace();
    else
        button.setFace(QColor(colour.red(), colour.green(), colour.blue()));
}

// A desktop's launcher hands a Wayland window its launch's activation token in XDG_ACTIVATION_TOKEN. Qt 6.8 spends
// it as the window shows, and unsets it; Qt 6.4 only when the window asks to be activated, so a token still there
// is spent by asking. Without one nothing is asked: Qt would ask the desktop for a fresh token in the window's own
// name, which the desktop grants only to a window that has the keyboard already. On X11 Qt hands the launch's
// start-up id on by itself, and a request there would bear a time of its own that could outrank the desktop's
// judgement of the launch.
void spendLaunchToken(QWidget& window)
{
    if (QGuiApplication::platformName().startsWith(u"wayland")
        && !qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN")) {
        window.activateWindow();
        // A token is good for one activation: spent, it is gone.
        qunsetenv("XDG_ACTIVATION_TOKEN");
    }
}

} // namespace

Runtime::Runtime(ui::GameWindow& window)
    : m_window(window)
    , m_screenReader(window, kNumLockOnKeysyms)
{
    for (const form::ElementRow& row : form::kElements) {
        const form::Element element = row.element;
        if (row.kind == form::Kind::Timer) {
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer); // coarse timers may slip 5 %, too much for the 40 ms roulette
            connect(timer, &QTimer::timeout, this, [this, element] { tick(element); });
            m_timers[form::indexOf(element)] = timer;
        } else if (auto* button = qobject_cast<QAbstractButton*>(m_window.widget(element))) {
            connect(button, &QAbstractButton::clicked, this, [this, element] { click(element); });
        }
    }
    // Key preview: the native window gets each key press once, before any widget does.
    m_window.winId(); // makes the native window now, so the filter is in place before any key
    m_window.windowHandle()->installEventFilter(this);
    m_window.installEventFilter(this); // its paints, for the launch's token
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
    // The token is spent once, when the window has drawn itself: mutter 43 drops an activation for a surface that
    // has shown nothing yet. Queued, the request follows the frame the first paint ends with; later paints (the
    // roulette's, 25 a second) are none of this filter's business.
    if (watched == &m_window) {
        if (event->type() == QEvent::Paint) {
            m_window.removeEventFilter(this);
            QMetaObject::invokeMethod(
                this, [this] { spendLaunchToken(m_window); }, Qt::QueuedConnection);
        }
        return false;
    }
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
    const bool first = !m_applied.has_value();
    // Said only to a listening reader, and worked out before the parts shown are brought up to date.
    const QString notice =
        !first && QAccessible::isActive() ? QString::fromUtf8(form::announcement(*m_applied, now)) : QString();
    if (first)
        m_applied = now;
    Screen& shown = *m_applied;
    for (const form::ElementRow& row : form::kElements) {
        std::visit(Overloaded{[](std::monostate) {},
                       [&](auto member) {
                           bringInLine(row.element, now.*member, first ? nullptr : &(shown.*member));
                           if (shown.*member != now.*member)
                               shown.*member = now.*member;
                       }},
            form::binding(row.element).member);
    }
    shown.Form = now.Form; // the one part no element shows, kept for the next notice
    // The roulette's hands come and go 25 times a second: readers hear only where the round left them.
    m_screenReader.holdVisibilityEvents(now.Timer1.Interval != 0);
    m_screenReader.say(notice);
    // Focus that fell off a hidden button waits for the start button, the one to press next once it shows.
    ui::GraphicalButton* start = m_window.button(form::Element::やるぜ);
    if (m_window.focusWidget() == nullptr && start->isVisible())
        start->setFocus();
}

void Runtime::bringInLine(form::Element element, const PictureBox& now, const PictureBox* before)
{
    if (changed(before, now, &PictureBox::Visible))
        m_window.widget(element)->setVisible(now.Visible);
}

void Runtime::bringInLine(form::Element element, const TextBox& now, const TextBox* before)
{
    QLineEdit* field = m_window.textField(element);
    // A hidden field's text waits until it shows: no one sees it, and the roulette's hidden counter would
    // otherwise be laid out 25 times a second. The field tells readers of its new text itself; the notices
    // say what it means.
    if (now.Visible && (changed(before, now, &TextBox::Text) || changed(before, now, &TextBox::Visible)))
        field->setText(QString::fromUtf8(now.Text.str()));
    if (changed(before, now, &TextBox::Visible))
        field->setVisible(now.Visible);
}

void Runtime::bringInLine(form::Element element, const CommandButton& now, const CommandButton* before)
{
    ui::GraphicalButton* button = m_window.button(element);
    if (changed(before, now, &CommandButton::Caption)) {
        button->setText(QString::fromUtf8(now.Caption));
        m_window.nameForReaders(element, now.Caption);
    }
    if (changed(before, now, &CommandButton::BackColor))
        paintFace(*button, now.BackColor);
    if (changed(before, now, &CommandButton::Visible)) {
        // Qt would hand the focus on to the next in line, the read-only score field.
        if (!now.Visible && m_window.focusWidget() == button)
            button->clearFocus();
        button->setVisible(now.Visible);
    }
}

void Runtime::bringInLine(form::Element element, const OptionButton& now, const OptionButton* before)
{
    if (!changed(before, now, &OptionButton::Value))
        return;
    QRadioButton* option = m_window.option(element);
    const QSignalBlocker quiet(option);
    option->setChecked(now.Value);
}

void Runtime::bringInLine(form::Element element, const Timer& now, const Timer* before)
{
    if (!changed(before, now, &Timer::Interval))
        return;
    QTimer* timer = m_timers[form::indexOf(element)];
    if (now.Interval == 0)
        timer->stop();
    else
        timer->start(now.Interval);
}

} // namespace torvane
