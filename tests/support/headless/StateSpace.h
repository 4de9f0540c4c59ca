// SPDX-License-Identifier: MIT
// Torvane tests — every state the player can reach, searched breadth-first from the opening.
#pragma once

#include "Conversions.h"
#include "PlayerEvent.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace torvane::test {

// The five game keys and keypad 4, which does nothing.
inline constexpr std::array<PlayerEvent, 18> kPlayerEvents{{
    {PlayerEvent::Click, 0},
    {PlayerEvent::Click, 1},
    {PlayerEvent::Click, 2},
    {PlayerEvent::Click, 3},
    {PlayerEvent::Click, 4},
    {PlayerEvent::Option, 1},
    {PlayerEvent::Option, 2},
    {PlayerEvent::Option, 3},
    {PlayerEvent::Option, 4},
    {PlayerEvent::Key, kKeypad0},
    {PlayerEvent::Key, kKeypad1},
    {PlayerEvent::Key, kKeypad2},
    {PlayerEvent::Key, kKeypad3},
    {PlayerEvent::Key, kKeypadDecimal},
    {PlayerEvent::Key, 100},
    {PlayerEvent::Tick, 0},
    {PlayerEvent::Tick, 1},
    {PlayerEvent::Tick, 2},
}};

// Whether the player can produce `e` now: only a visible button takes a click, only a running timer ticks.
inline bool isAvailable(const Screen& s, const PlayerEvent& e)
{
    // The index in `which` must be in range for the table its kind uses: kButtons for Click, and
    // the three timers below for Tick. Option and Key are always available.
    switch (e.kind) {
    case PlayerEvent::Click: return (s.*kButtons[static_cast<std::size_t>(e.which)]).Visible;
    case PlayerEvent::Option:
    case PlayerEvent::Key: return true;
    case PlayerEvent::Tick: {
        // These are the same three timers as packing::kTimers, in the same order, so Tick 0 is
        // Timer1 and Tick 2 is KillTimer.
        const Timer Screen::*const timers[] = {&Screen::Timer1, &Screen::MukaTimer, &Screen::KillTimer};
        // A timer counts as running only while its interval is non-zero.
        return (s.*timers[e.which]).Interval != 0;
    }
    }
    // This is reached only for a kind outside the four cases above.
    return false;
}

// The whole state packed into 128 bits, so that millions of states fit in memory. Only the
// values the game writes are representable; `encode` refuses anything else.
using StateKey = std::array<std::uint64_t, 2>;

namespace packing {

// Each picture takes one visibility bit. The order of every table here is part of the key layout,
// because decode reads fields back in exactly the order encode writes them.
inline constexpr std::array<PictureBox Screen::*, 23> kPictures{&Screen::Title, &Screen::Ikuze, &Screen::Aiko,
    &Screen::Win, &Screen::Lose, &Screen::End1, &Screen::End2, &Screen::End3, &Screen::End4, &Screen::Left1,
    &Screen::Left2, &Screen::Left3, &Screen::Left4, &Screen::Teki, &Screen::Right1, &Screen::Right2, &Screen::Right3,
    &Screen::Right4, &Screen::Right5, &Screen::Ore, &Screen::Watasi, &Screen::Mi, &Screen::Wasi};
inline constexpr std::array<TextBox Screen::*, 3> kTextBoxes{&Screen::TextWin, &Screen::TextLose, &Screen::Text1};
inline constexpr std::array<OptionButton Screen::*, 4> kOptions{
    &Screen::Option1, &Screen::Option2, &Screen::Option3, &Screen::Option4};
inline constexpr std::array<Timer Screen::*, 3> kTimers{&Screen::Timer1, &Screen::MukaTimer, &Screen::KillTimer};
// A button's BackColor is stored as its index in this table, in two bits, so any other colour
// makes encode refuse the state.
inline constexpr std::array<Colour, 3> kColours{vbButtonFace, Pink, LightBlue};
// Timer intervals are stored the same way, as an index from 0 to 3, with index 0 meaning stopped.
inline constexpr std::array<std::int32_t, 4> kIntervals{0, 40, 250, 1500};
// mukaoption's Caption is stored as its index among these three texts.
inline const std::array<std::string, 3> kCaptions{"", "むかつくぜころす！！", "よわっちいころす！！"};

// A score as a whole number below 2^16, written back exactly as it was stored.
inline bool scoreCode(const TextProperty& text, std::uint64_t& code)
{
    // A text that parses to a number in range but that NumberToText would spell differently is
    // refused, so decode's NumberToText rebuilds exactly the stored text. For example, 37 passes
    // and is stored as 37, while 70000 is over 0xFFFF and is refused.
    const double value = TextToNumber(text);
    if (value < 0 || value > 0xFFFF || NumberToText(value) != text.str())
        return false;
    code = static_cast<std::uint64_t>(value);
    return true;
}

template <typename T, std::size_t N>
bool indexIn(const std::array<T, N>& values, const T& value, std::uint64_t& code)
{
    // This is a linear search that returns the first matching position. On false, `code` is left
    // untouched.
    for (std::size_t i = 0; i < N; ++i) {
        if (values[i] == value) {
            code = i;
            return true;
        }
    }
    return false;
}

// Bits writes and reads fields of fixed width, lowest bit first, across the two words of a
// StateKey. One cursor advances by each width, so reads must use the same widths in the same order
// as the writes.
class Bits {
public:
    StateKey key{};

    Bits() = default;
    explicit Bits(const StateKey& packed)
        : key(packed)
    {
    }

    void put(std::uint64_t value, int bits)
    {
        // `value` must fit in `bits` bits, because it is ORed in unmasked over a zeroed key. A
        // field that crosses the word boundary is split. At position 60 with 16 bits, the low 4
        // bits land in key[0] bits 60 to 63, value >> 4 puts the upper 12 in key[1] bits 0 to 11,
        // and the cursor ends at 76.
        key[static_cast<std::size_t>(m_at / 64)] |= value << (m_at % 64);
        if (m_at % 64 + bits > 64)
            key[static_cast<std::size_t>(m_at / 64 + 1)] |= value >> (64 - m_at % 64);
        m_at += bits;
    }
    std::uint64_t take(int bits)
    {
        // This mirrors put: the low part comes from the current word, the high part from the next
        // word when the field crosses. The final mask drops bits that belong to later fields; for
        // 2 bits the mask is 3.
        std::uint64_t value = key[static_cast<std::size_t>(m_at / 64)] >> (m_at % 64);
        if (m_at % 64 + bits > 64)
            value |= key[static_cast<std::size_t>(m_at / 64 + 1)] << (64 - m_at % 64);
        m_at += bits;
        return value & ((std::uint64_t{1} << bits) - 1);
    }

private:
    // The cursor is a bit position counted from the start of key[0]; position 128 is the end of
    // the key.
    int m_at = 0;
};

} // namespace packing

// False when the state holds a value the game never writes; the caller then reports it.
inline bool encode(const Screen& s, StateKey& key)
{
    using namespace packing;
    // The layout uses 23 picture bits, 3 text box bits, two 16-bit scores, a 4-bit digit, a 2-bit
    // help id, 3 bits per button, a 2-bit caption, 4 option bits, three 2-bit intervals and a
    // 4-bit finisher step. That comes to 80 bits plus three per button.
    Bits bits;
    for (auto p : kPictures)
        bits.put((s.*p).Visible, 1);
    for (auto t : kTextBoxes)
        bits.put((s.*t).Visible, 1);
    std::uint64_t code = 0;
    for (auto t : {&Screen::TextWin, &Screen::TextLose}) {
        if (!scoreCode((s.*t).Text, code))
            return false;
        bits.put(code, 16);
    }
    const std::string& digit = s.Text1.Text.str();
    // Text1 must be exactly one decimal digit and HelpContextID must be 0 to 3, which are the
    // ranges its 4-bit and 2-bit fields hold.
    if (digit.size() != 1 || digit[0] < '0' || digit[0] > '9' || s.Text1.HelpContextID < 0 || s.Text1.HelpContextID > 3)
        return false;
    bits.put(static_cast<std::uint64_t>(digit[0] - '0'), 4);
    bits.put(static_cast<std::uint64_t>(s.Text1.HelpContextID), 2);
    for (auto b : kButtons) {
        bits.put((s.*b).Visible, 1);
        if (!indexIn(kColours, (s.*b).BackColor, code))
            return false;
        bits.put(code, 2);
    }
    if (!indexIn(kCaptions, s.mukaoption.Caption, code))
        return false;
    bits.put(code, 2);
    for (auto o : kOptions)
        bits.put((s.*o).Value, 1);
    for (auto t : kTimers) {
        if (!indexIn(kIntervals, (s.*t).Interval, code))
            return false;
        bits.put(code, 2);
    }
    // FinisherStep must fit its 4-bit field, so it must be 0 to 15.
    if (s.Form.FinisherStep < 0 || s.Form.FinisherStep > 15)
        return false;
    bits.put(static_cast<std::uint64_t>(s.Form.FinisherStep), 4);
    // `key` is written only on success, so a refused state leaves the caller's key as it was.
    key = bits.key;
    return true;
}

// Fields `encode` does not store keep their opening values; a round trip proves nothing was lost.
inline void decode(const StateKey& key, Screen& s)
{
    using namespace packing;
    // Starting from a fresh Screen is what gives every unstored field its opening value.
    s = Screen{};
    Bits bits{key};
    for (auto p : kPictures)
        (s.*p).Visible = bits.take(1);
    for (auto t : kTextBoxes)
        (s.*t).Visible = bits.take(1);
    for (auto t : {&Screen::TextWin, &Screen::TextLose})
        (s.*t).Text = NumberToText(static_cast<double>(bits.take(16)));
    s.Text1.Text = std::string(1, static_cast<char>('0' + bits.take(4)));
    s.Text1.HelpContextID = static_cast<std::int32_t>(bits.take(2));
    for (auto b : kButtons) {
        (s.*b).Visible = bits.take(1);
        (s.*b).BackColor = kColours[bits.take(2)];
    }
    s.mukaoption.Caption = kCaptions[bits.take(2)];
    for (auto o : kOptions)
        (s.*o).Value = bits.take(1);
    for (auto t : kTimers)
        (s.*t).Interval = kIntervals[bits.take(2)];
    s.Form.FinisherStep = static_cast<std::int32_t>(bits.take(4));
}

// The finisher's 100 to 0 lies beyond any useful bound but leads straight back to 0 to 0.
inline bool withinScoreBound(const Screen& s, int bound)
{
    // With bound 3, scores of 2 and 3 are within the bound and 4 to 0 is not, while 100 to 0 is
    // always within.
    const double wins = TextToNumber(s.TextWin.Text), losses = TextToNumber(s.TextLose.Text);
    return (wins <= bound && losses <= bound) || (wins == 100 && losses == 0);
}

// `states` counts every stored state, including those past the bound that were never expanded.
// `depth` is the most events any stored state needs from the opening.
struct Exploration {
    std::size_t states = 0;
    std::size_t transitions = 0;
    int depth = 0;
    double seconds = 0;
    std::string failure; // the broken rule and the shortest path to it; empty when every rule held
};

// Each returns the rule broken, or an empty text.
using StateCheck = std::function<std::string(const Screen&)>;
using TransitionCheck = std::function<std::string(const Screen&, const PlayerEvent&, const Screen&)>;

// Every state reachable from the opening with both scores at most `bound`. Every transition is
// checked, and every state once when first reached; states past the bound are not expanded.
inline Exploration explore(int bound, const StateCheck& brokenState, const TransitionCheck& brokenTransition)
{
    const auto started = std::chrono::steady_clock::now();
    // Seen records how each state was first reached and runs parallel to `keys`. `parent` is the
    // index of the expanded state, `event` is an index into kPlayerEvents, and `depth` counts
    // events from the opening.
    struct Seen {
        std::uint32_t parent;
        std::uint8_t event;
        std::uint16_t depth;
    };
    std::vector<StateKey> keys;
    std::vector<Seen> seen;
    // Open addressing over indices into `keys`; kEmpty marks a free slot.
    constexpr std::uint32_t kEmpty = 0xFFFFFFFF;
    // The table size stays a power of two, starting at 2^16 and doubling, so masking with size - 1
    // wraps the probe.
    std::vector<std::uint32_t> slots(std::size_t{1} << 16, kEmpty);
    auto slotOf = [&slots, &keys](const StateKey& key) {
        // The hash mixes both words and keeps the product shifted right by 17; the mask below then
        // takes the low bits of what remains.
        std::size_t i = (key[0] * 0x9E3779B97F4A7C15u ^ key[1] * 0xC2B2AE3D27D4EB4Fu) >> 17;
        // Linear probing stops at the key's own slot or at the first free one. A free slot always
        // exists because the table is kept at most half full.
        for (i &= slots.size() - 1; slots[i] != kEmpty && keys[slots[i]] != key; i = (i + 1) & (slots.size() - 1)) { }
        return i;
    };
    // Returns false for a key already present. Otherwise the key gets index keys.size() from
    // before the push, so `keys` and `seen` stay parallel only if the caller pushes onto `seen`
    // after each true.
    auto insert = [&](const StateKey& key) {
        const std::size_t slot = slotOf(key);
        if (slots[slot] != kEmpty)
            return false;
        slots[slot] = static_cast<std::uint32_t>(keys.size());
        keys.push_back(key);
        // Past half full, the table doubles and every stored index is placed again, because slot
        // positions depend on the size. For example, the 32769th key grows 65536 slots to 131072.
        if (keys.size() * 2 > slots.size()) {
            std::vector<std::uint32_t> old(slots.size() * 2, kEmpty);
            old.swap(slots);
            for (std::uint32_t index : old) {
                if (index != kEmpty)
                    slots[slotOf(keys[index])] = index;
            }
        }
        return true;
    };

    Exploration result;
    // Follows parent links from state i back to the opening, collecting event names in reverse,
    // then lists them first to last. `last` is the event being tried from i when the rule broke,
    // so it comes out as the final step.
    auto pathTo = [&](std::uint32_t i, const PlayerEvent* last) {
        std::vector<std::string> steps;
        if (last)
            steps.push_back(last->name());
        for (; i != 0; i = seen[i].parent)
            steps.push_back(kPlayerEvents[seen[i].event].name());
        std::string path = "shortest path from the opening:";
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            path += "\n  " + *it;
        return path;
    };
    auto fail = [&](const std::string& broken, std::uint32_t from, const PlayerEvent* event) {
        result.failure = broken + "\n" + pathTo(from, event);
    };

    // The opening is a default-made Screen, the same one decode starts from.
    const Screen opening;
    StateKey key{};
    if (!encode(opening, key))
        result.failure = "the opening holds a value the game never writes";
    else if (std::string broken = brokenState(opening); !broken.empty())
        result.failure = broken + " at the opening";
    else {
        insert(key);
        // Index 0 is the opening. Its parent of 0 is what ends pathTo's walk.
        seen.push_back({0, 0, 0});
    }
    Driver d;
    Screen before, unpacked;
    // `keys` doubles as the breadth-first queue: states are appended as they are found and
    // expanded in that order, so each is first reached by a shortest path. The first failure stops
    // the search.
    for (std::uint32_t next = 0; next < keys.size() && result.failure.empty(); ++next) {
        decode(keys[next], before);
        // A state past the bound is still stored and checked, but none of its events are tried.
        if (!withinScoreBound(before, bound))
            continue;
        for (std::uint8_t e = 0; e < kPlayerEvents.size() && result.failure.empty(); ++e) {
            const PlayerEvent& event = kPlayerEvents[e];
            if (!isAvailable(before, event))
                continue;
            // Each event starts again from the same `before` state, so the events tried do not
            // affect one another.
            d.screen = before;
            apply(d, event);
            ++result.transitions;
            if (std::string broken = brokenTransition(before, event, d.screen); !broken.empty()) {
                fail(broken, next, &event);
            } else if (!encode(d.screen, key)) {
                fail("a value the game never writes", next, &event);
            } else if (insert(key)) {
                const int depth = seen[next].depth + 1;
                seen.push_back({next, e, static_cast<std::uint16_t>(depth)});
                result.depth = std::max(result.depth, depth);
                // Decoding the new key must give back exactly the screen that produced it.
                // Otherwise the key has dropped or altered a field.
                decode(key, unpacked);
                if (!(unpacked == d.screen))
                    fail("the packed state loses a field", next, &event);
                else if (std::string broken = brokenState(d.screen); !broken.empty())
                    fail(broken, next, &event);
            }
        }
    }
    // This count includes states past the bound that were stored but never expanded.
    result.states = keys.size();
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    return result;
}

} // namespace torvane::test
