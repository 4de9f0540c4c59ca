// SPDX-License-Identifier: MIT
// Torvane — everything the game does for screen readers, in one object the runtime owns.
#include "ScreenReaderSupport.h"

#include "PictureWidget.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QKeyEvent>

#include <xkbcommon/xkbcommon-keysyms.h>

#include <algorithm>

namespace torvane::reader {

namespace {

// The keys readers take as their own modifier: Insert and keypad Insert, or Caps Lock on laptops.
constexpr std::uint32_t kReaderModifiers[] = {XKB_KEY_Insert, XKB_KEY_KP_Insert, XKB_KEY_Caps_Lock, XKB_KEY_Shift_Lock};

bool isReaderModifier(std::uint32_t keysym)
{
    return std::ranges::find(kReaderModifiers, keysym) != std::end(kReaderModifiers);
}

} // namespace

ScreenReaderSupport* ScreenReaderSupport::s_installed = nullptr;

ScreenReaderSupport::ScreenReaderSupport(QWidget& window, std::span<const std::uint32_t> gameKeysyms)
    : m_notices(&window)
    , m_gameKeysyms(gameKeysyms.begin(), gameKeysyms.end())
{
    Q_ASSERT(s_installed == nullptr);
    s_installed = this;
    m_next = QAccessible::installUpdateHandler(&ScreenReaderSupport::filter);
}

ScreenReaderSupport::~ScreenReaderSupport()
{
    QAccessible::installUpdateHandler(m_next);
    s_installed = nullptr;
}

void ScreenReaderSupport::filter(QAccessibleEvent* event)
{
    if (s_installed == nullptr) // none to filter for: the event goes on as if this were not installed
        return toBridge(event);
    ScreenReaderSupport& self = *s_installed;
    auto* widget = qobject_cast<QWidget*>(event->object());
    const bool visibility = event->type() == QAccessible::ObjectShow || event->type() == QAccessible::ObjectHide;
    if (self.m_holding && qobject_cast<ui::PictureWidget*>(widget) != nullptr && visibility) {
        const bool known = std::ranges::any_of(self.m_held, [&](const Held& h) { return h.widget == widget; });
        if (!known)
            self.m_held.push_back({widget, event->type() == QAccessible::ObjectHide});
        return;
    }
    self.forward(event);
}

void ScreenReaderSupport::forward(QAccessibleEvent* event)
{
    if (m_next != nullptr)
        m_next(event);
    else
        toBridge(event);
}

void ScreenReaderSupport::toBridge(QAccessibleEvent* event)
{
    // Only Qt's private QPlatformAccessibility takes an event directly, and the game keeps off private ABI.
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(installed);
}

void ScreenReaderSupport::holdVisibilityEvents(bool hold)
{
    if (hold == m_holding)
        return;
    m_holding = hold;
    if (hold)
        return;
    std::vector<Held> held;
    held.swap(m_held);
    for (const Held& h : held) {
        if (h.widget == nullptr || h.widget->isVisible() == h.wasVisible)
            continue;
        QAccessibleEvent event(h.widget, h.widget->isVisible() ? QAccessible::ObjectShow : QAccessible::ObjectHide);
        QAccessible::updateAccessibility(&event);
    }
}

bool ScreenReaderSupport::deliverAheadOfReader(QObject* receiver, QEvent* event)
{
    // Readers are handed only spontaneous key events, and first by the window they arrive at.
    if (!event->spontaneous() || !receiver->isWindowType())
        return false;
    if (event->type() == QEvent::FocusOut) // what a window is sent as it loses the keyboard
        m_readerModifiersDown.clear();     // their releases go elsewhere
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const std::uint32_t keysym = key->nativeVirtualKey();
    const std::uint32_t scanCode = key->nativeScanCode();
    const bool press = event->type() == QEvent::KeyPress;
    // A release goes where its press went, whatever key it reads as by then: NumLock may have changed meanwhile.
    const bool game = press
        ? m_readerModifiersDown.empty() && std::ranges::find(m_gameKeysyms, keysym) != m_gameKeysyms.end()
        : m_taken.contains(scanCode);
    if (!game) {
        if (isReaderModifier(keysym) && !key->isAutoRepeat()) {
            if (press)
                m_readerModifiersDown.insert(keysym);
            else
                m_readerModifiersDown.erase(keysym);
        }
        return false;
    }
    if (press)
        m_taken.insert(scanCode);
    else
        m_taken.erase(scanCode);
    // Sent, an event is no longer spontaneous: readers let it pass, as they do the keys they leave.
    QCoreApplication::sendEvent(receiver, event);
    return true;
}

} // namespace torvane::reader
