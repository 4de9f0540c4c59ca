// SPDX-License-Identifier: MIT
// A keyboard for tests that behaves like hardware: the standard XKB keymap, evdev key codes,
// and NumLock as a locked modifier. One keyboard stays on the seat for the whole run.
// Commands on stdin, one a line, each answered "ok" once the compositor has it:
//   numlock on | numlock off | key <evdev code>   (a press and a release)
#include "virtual-keyboard-unstable-v1-client-protocol.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>

namespace {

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

int fail(const char* message)
{
    std::fprintf(stderr, "virtual keyboard: %s\n", message);
    return 1;
}

} // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return fail("no Wayland display");
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (!seat || !manager)
        return fail("the compositor offers no seat or no virtual keyboard");

    // The keymap a real keyboard gets: rules, model and layout from XKB's defaults.
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    if (!keymap)
        return fail("no XKB keymap");
    char* text = xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1);
    const std::size_t size = std::strlen(text) + 1;
    const int fd = memfd_create("keymap", MFD_CLOEXEC);
    if (fd < 0 || write(fd, text, size) != static_cast<ssize_t>(size))
        return fail("cannot hand over the keymap");
    const std::uint32_t numLock = 1u << xkb_keymap_mod_get_index(keymap, XKB_MOD_NAME_NUM);

    zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(manager, seat);
    zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd, size);
    wl_display_roundtrip(display);
    std::cout << "ok" << std::endl;

    std::uint32_t time = 0;
    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "numlock on" || command == "numlock off") {
            zwp_virtual_keyboard_v1_modifiers(keyboard, 0, 0, command == "numlock on" ? numLock : 0, 0);
        } else if (command.rfind("key ", 0) == 0) {
            const auto code = static_cast<std::uint32_t>(std::stoul(command.substr(4)));
            zwp_virtual_keyboard_v1_key(keyboard, time += 10, code, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard, time += 10, code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else {
            return fail("unknown command");
        }
        if (wl_display_roundtrip(display) < 0)
            return fail("the compositor went away");
        std::cout << "ok" << std::endl;
    }
    zwp_virtual_keyboard_v1_destroy(keyboard);
    wl_display_disconnect(display);
    return 0;
}
