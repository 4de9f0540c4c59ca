// SPDX-License-Identifier: MIT
// Torvane drawing program — a seeded generator whose numbers are the same on every platform.
#pragma once

#include <cstdint>

namespace torvane::draw {

// splitmix64; the integer-to-real mapping is our own so no library version can change it.
class Random {
public:
    explicit Random(std::uint64_t seed)
        : m_state(seed)
    {
    }

    std::uint64_t next()
    {
        std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1): the top 53 bits as a fraction.
    double real() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

    // Uniform in [low, high).
    double between(double low, double high) { return low + (high - low) * real(); }

private:
    std::uint64_t m_state;
};

} // namespace torvane::draw
