// SPDX-License-Identifier: MIT
// The KWin twin of the virtual keyboard: KWin offers no virtual-keyboard protocol, but takes
// evdev key codes from its fake-input protocol into its own keyboard, as from hardware. NumLock
// is a key like the others here; KWin's key-state protocol (what a lock-key indicator reads)
// says when KWin has it locked, so "numlock" is answered only once KWin has it so. It speaks the
// keyboards' line protocol (KeyboardLines.h).
#include "KeyboardLines.h"
#include "fake-input-client-protocol.h"
#include "keystate-client-protocol.h"

#include <wayland-client.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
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

using torvane::keyboards::fail;

constexpr const char* kName = "fake-input keyboard";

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
        return fail(kName, "no Wayland display");
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, nullptr);
    wl_display_roundtrip(display);
    if (!fakeInput) {
        std::fprintf(
            stderr, "%s: fake input offered at version %u, keys need %u\n", kName, fakeInputVersion, kKeyVersion);
        return fail(kName, "the compositor offers no fake input with keys (or refuses it to this program)");
    }
    if (!keyState)
        return fail(kName, "the compositor offers no key states");
    org_kde_kwin_keystate_add_listener(keyState, &kKeyStateListener, nullptr);
    org_kde_kwin_keystate_fetchStates(keyState);
    org_kde_kwin_fake_input_authenticate(fakeInput, "Torvane tests", "keys for the game under test");
    wl_display_roundtrip(display);

    auto roundtrip = [&]() -> const char* {
        return wl_display_roundtrip(display) < 0 ? "the compositor went away" : nullptr;
    };
    const int status = torvane::keyboards::serveLines(
        kName,
        [&](bool on) -> const char* {
            if (numLocked != on)
                press(kNumLockKey);
            // KWin says the new state as it takes the key; a busy machine gets a few seconds.
            for (int tries = 0; numLocked != on && tries < 250; ++tries) {
                if (const char* failed = roundtrip())
                    return failed;
                if (numLocked != on)
                    std::this_thread::sleep_for(std::chrono::milliseconds(20));
            }
            return numLocked == on ? nullptr : "KWin never said NumLock changed";
        },
        [&](std::uint32_t code) -> const char* {
            press(code);
            return nullptr;
        },
        roundtrip);
    wl_display_disconnect(display);
    return status;
}
