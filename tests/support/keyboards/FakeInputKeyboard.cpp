// SPDX-License-Identifier: MIT
// The KWin twin of the virtual keyboard: KWin offers no virtual-keyboard protocol, but takes
// evdev key codes from its fake-input protocol into its own keyboard, as from hardware. NumLock
// is a key like the others here; KWin's key-state protocol (what a lock-key indicator reads)
// says when KWin has it locked, so "numlock" is answered only once KWin has it so.
// Commands on stdin, one a line, each answered "ok" once the compositor has it:
//   numlock on | numlock off | key <evdev code>   (a press and a release)
#include "fake-input-client-protocol.h"
#include "keystate-client-protocol.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <thread>

namespace {

// keyboard_key came with the fourth version of fake input (KWin 5.24).
constexpr std::uint32_t kKeyVersion = 4;
constexpr std::uint32_t kNumLockKey = 69;

org_kde_kwin_fake_input* fakeInput = nullptr;
std::uint32_t fakeInputVersion = 0;
org_kde_kwin_keystate* keyState = nullptr;
bool numLocked = false;

void global(void*, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t version)
{
    if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0) {
        fakeInputVersion = version;
        if (version >= kKeyVersion)
            fakeInput = static_cast<org_kde_kwin_fake_input*>(
                wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, kKeyVersion));
    } else if (std::strcmp(interface, org_kde_kwin_keystate_interface.name) == 0) {
        keyState =
            static_cast<org_kde_kwin_keystate*>(wl_registry_bind(registry, name, &org_kde_kwin_keystate_interface, 1));
    }
}

void globalRemove(void*, wl_registry*, std::uint32_t) { }

const wl_registry_listener kRegistryListener{global, globalRemove};

void stateChanged(void*, org_kde_kwin_keystate*, std::uint32_t key, std::uint32_t state)
{
    if (key == ORG_KDE_KWIN_KEYSTATE_KEY_NUMLOCK)
        numLocked = state == ORG_KDE_KWIN_KEYSTATE_STATE_LOCKED;
}

const org_kde_kwin_keystate_listener kKeyStateListener{stateChanged};

int fail(const char* message)
{
    std::fprintf(stderr, "fake-input keyboard: %s\n", message);
    return 1;
}

void press(std::uint32_t code)
{
    org_kde_kwin_fake_input_keyboard_key(fakeInput, code, WL_KEYBOARD_KEY_STATE_PRESSED);
    org_kde_kwin_fake_input_keyboard_key(fakeInput, code, WL_KEYBOARD_KEY_STATE_RELEASED);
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
    if (!fakeInput) {
        std::fprintf(stderr, "fake-input keyboard: fake input offered at version %u, keys need %u\n", fakeInputVersion,
            kKeyVersion);
        return fail("the compositor offers no fake input with keys (or refuses it to this program)");
    }
    if (!keyState)
        return fail("the compositor offers no key states");
    org_kde_kwin_keystate_add_listener(keyState, &kKeyStateListener, nullptr);
    org_kde_kwin_keystate_fetchStates(keyState);
    org_kde_kwin_fake_input_authenticate(fakeInput, "Torvane tests", "keys for the game under test");
    wl_display_roundtrip(display);
    std::cout << "ok" << std::endl;

    std::string command;
    while (std::getline(std::cin, command)) {
        if (command == "numlock on" || command == "numlock off") {
            const bool wanted = command == "numlock on";
            if (numLocked != wanted)
                press(kNumLockKey);
            // KWin says the new state as it takes the key; a busy machine gets a few seconds.
            for (int tries = 0; numLocked != wanted && tries < 250; ++tries) {
                if (wl_display_roundtrip(display) < 0)
                    return fail("the compositor went away");
                if (numLocked != wanted)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            if (numLocked != wanted)
                return fail("KWin never said NumLock changed");
        } else if (command.rfind("key ", 0) == 0) {
            press(static_cast<std::uint32_t>(std::stoul(command.substr(4))));
        } else {
            return fail("unknown command");
        }
        if (wl_display_roundtrip(display) < 0)
            return fail("the compositor went away");
        std::cout << "ok" << std::endl;
    }
    wl_display_disconnect(display);
    return 0;
}
