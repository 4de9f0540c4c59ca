// SPDX-License-Identifier: MIT
// Torvane — a text field's Text, with the field's length limit.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace torvane {

// Text of a text field. A limit of n keeps only the first n characters of what is
// written (the roulette counter relies on "10" being stored as "1"); 0 means no limit.
class TextProperty {
public:
    explicit TextProperty(std::string_view initial, std::size_t maxLength = 0);

    TextProperty& operator=(std::string_view text);

    const std::string& str() const { return m_text; }
    operator const std::string&() const { return m_text; }
    operator std::string_view() const { return m_text; }

    friend bool operator==(const TextProperty& a, std::string_view b) { return a.m_text == b; }
    friend bool operator==(const TextProperty&, const TextProperty&) = default;

private:
    std::string m_text;
    std::size_t m_maxLength;
};

} // namespace torvane
