// SPDX-License-Identifier: MIT
// A keyboard for tests that behaves like hardware: the standard XKB keymap, evdev key codes,
// and NumLock as a locked modifier. One keyboard stays on the seat for the whole run, speaking the
// keyboards' line protocol (KeyboardLines.h).
#include "KeyboardLines.h"
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>

namespace {

// Only the first seat announced is bound, and the keyboard is made on it.
wl_seat* seat = nullptr;
zwp_virtual_keyboard_manager_v1* manager = nullptr;

void global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !seat)
        seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        manager = static_cast<zwp_virtual_keyboard_manager_v1*>(
            wl_registry_bind(registry, name, &zwp_virtual_keyboard_manager_v1_interface, 1));
}

void globalRemove(void*, wl_registry*, std::uint32_t) { }

const wl_registry_listener kRegistryListener{global, globalRemove};

using torvane::keyboards::fail;

constexpr const char* kName = "virtual keyboard";

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return fail(kName, "no Wayland display");
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    // This roundtrip makes the compositor announce its globals, running `global` for each, before
    // they are checked.
    wl_display_roundtrip(display);
    if (!seat || !manager)
        return fail(kName, "the compositor offers no seat or no virtual keyboard");

    // The keymap a real keyboard gets: rules, model and layout from XKB's defaults.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (!keymap)
        return fail(kName, "no XKB keymap");
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    // The terminating NUL is written too and counted in the size sent with the keymap.
    const std::size_t size = std::strlen(text) + 1;
    // The keymap reaches the compositor as a file descriptor to memory that holds its text.
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size))
        return fail(kName, "cannot hand over the keymap");
    // This is a mask with only NumLock's bit, at the position this keymap gives that modifier.
    const std::uint32_t numLock = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_NUM);

    zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    // Waits until the compositor has the keyboard and its keymap before serveLines says the first
    // ok.
    wl_display_roundtrip(display);

    // Event timestamps in milliseconds rise by 10 for every event, so each press and release is
    // later than the one before.
    std::uint32_t time = 0;
    const int status = torvane::keyboards::serveLines(
        kName,
        [&](bool on) -> const char* {
            // Only the locked mask is set; the depressed and latched masks and the group are zero.
            // So NumLock on locks only NumLock, and off clears every lock.
            zwp_virtual_keyboard_v1_modifiers(keyboard, 0, 0, on ? numLock : 0, 0);
            return nullptr;
        },
        [&](std::uint32_t code) -> const char* {
            zwp_virtual_keyboard_v1_key(keyboard, time += 10, code, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard, time += 10, code, WL_KEYBOARD_KEY_STATE_RELEASED);
            return nullptr;
        },
        [&]() -> const char* { return wl_display_roundtrip(display) < 0 ? "the compositor went away" : nullptr; });
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_disconnect(display);
    return status;
}
