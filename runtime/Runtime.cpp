// Torvane — runs the game in its window: events in, the game's state out to the widgets.
#include "Runtime.h"

#include "Bindings.h"
#include "GameWindow.h"
#include "GraphicalButton.h"
#include "KeyMap.h"

#include <QAccessible>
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

// System colours follow the style the button is drawn in.
QColor faceColour(Colour colour, const QWidget& button)
{
    if (colour.isSystemColour())
        return button.palette().color(QPalette::Button);
    return QColor(colour.red(), colour.green(), colour.blue());
}

} // namespace

Runtime::Runtime(ui::GameWindow& window)
    : m_window(window)
{
    for (const ui::ElementRow& row : ui::kElements) {
        const ui::Element element = row.element;
        switch (row.kind) {
        case ui::Kind::Timer: {
            auto* timer = new QTimer(this);
            timer->setTimerType(Qt::PreciseTimer); // coarse timers may slip 5 %, too much for the 40 ms roulette
            connect(timer, &QTimer::timeout, this, [this, element] { tick(element); });
            m_timers[ui::indexOf(element)] = timer;
            break;
        }
        case ui::Kind::CommandButton:
        case ui::Kind::OptionButton:
            connect(qobject_cast<QAbstractButton*>(m_window.widget(element)), &QAbstractButton::clicked, this,
                    [this, element] { click(element); });
            break;
        default:
            break;
        }
    }
    // Key preview: the native window gets each key press once, before any widget does.
    m_window.winId(); // makes the native window now, so the filter is in place before any key
    m_window.windowHandle()->installEventFilter(this);
}

void Runtime::show()
{
    apply();
    m_window.show();
}

void Runtime::click(ui::Element element)
{
    const Binding& binding = kBindings[ui::indexOf(element)];
    if (const auto* selected = std::get_if<OptionButton Screen::*>(&binding.member)) {
        // The options of one frame exclude each other; the clicked one is selected first.
        const auto& container = ui::row(element).container;
        for (const ui::ElementRow& row : ui::kElements) {
            if (row.kind == ui::Kind::OptionButton && row.container == container) {
                auto option = std::get<OptionButton Screen::*>(kBindings[ui::indexOf(row.element)].member);
                (m_game.screen.*option).Value = option == *selected;
            }
        }
    }
    (m_game.*binding.event)();
    apply();
}

bool Runtime::keyDown(int key, Qt::KeyboardModifiers modifiers, std::uint32_t keysym)
{
    const std::uint16_t keyCode = keyCodeOf(key, modifiers, keysym);
    m_game.Form_KeyDown(keyCode, shiftStateOf(modifiers));
    apply();
    // A game key is not passed on: in its NumLock-off form it would also move the focus
    // or the selected option.
    return keyCode != kIgnoredKeyCode;
}

void Runtime::tick(ui::Element timer)
{
    const Binding& binding = kBindings[ui::indexOf(timer)];
    if ((m_game.screen.*std::get<Timer Screen::*>(binding.member)).Interval == 0)
        return;
    (m_game.*binding.event)();
    apply();
}

bool Runtime::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto* press = static_cast<QKeyEvent*>(event);
        return keyDown(press->key(), press->modifiers(), press->nativeVirtualKey());
    }
    return QObject::eventFilter(watched, event);
}

void Runtime::apply()
{
    const Screen& now = m_game.screen;
    const Screen* before = m_applied ? &*m_applied : nullptr; // null: nothing shown yet
    for (const ui::ElementRow& row : ui::kElements) {
        const ui::Element element = row.element;
        QWidget* widget = m_window.widget(element);
        std::visit(
            Overloaded{
                [](std::monostate) {},
                [&](PictureBox Screen::*member) {
                    const PictureBox& state = now.*member;
                    if (before == nullptr || (before->*member).Visible != state.Visible)
                        widget->setVisible(state.Visible);
                },
                [&](TextBox Screen::*member) {
                    const TextBox& state = now.*member;
                    auto* field = m_window.textField(element);
                    if (before == nullptr || (before->*member).Text.str() != state.Text.str()) {
                        field->setText(toQString(state.Text.str()));
                        // The field updates its text for readers; a count also changes its value.
                        if (before != nullptr && field->isVisible() && QAccessible::isActive()) {
                            QAccessibleValueChangeEvent changed(field, field->text());
                            QAccessible::updateAccessibility(&changed);
                        }
                    }
                    if (before == nullptr || (before->*member).Visible != state.Visible)
                        field->setVisible(state.Visible);
                },
                [&](CommandButton Screen::*member) {
                    const CommandButton& state = now.*member;
                    ui::GraphicalButton* button = m_window.button(element);
                    if (before == nullptr || (before->*member).Caption != state.Caption)
                        button->setText(toQString(state.Caption));
                    if (before == nullptr || (before->*member).BackColor != state.BackColor)
                        button->setFace(faceColour(state.BackColor, *button));
                    if (before == nullptr || (before->*member).Visible != state.Visible)
                        button->setVisible(state.Visible);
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
                    QTimer* timer = m_timers[ui::indexOf(element)];
                    if (interval == 0)
                        timer->stop();
                    else
                        timer->start(interval);
                },
            },
            kBindings[ui::indexOf(element)].member);
    }
    m_applied = now;
}

} // namespace torvane
