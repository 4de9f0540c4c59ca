// SPDX-License-Identifier: MIT
// Torvane — a text field's Text, with the field's length limit.
#include "TextProperty.h"

namespace torvane {

namespace {

// Byte length of the first `count` UTF-8 characters of `text`.
std::size_t prefixBytes(std::string_view text, std::size_t count)
{
    std::size_t bytes = 0;
    for (std::size_t seen = 0; bytes < text.size() && seen < count; ++seen) {
        ++bytes;
        while (bytes < text.size() && (static_cast<unsigned char>(text[bytes]) & 0xC0) == 0x80)
            ++bytes;
    }
    return bytes;
}

} // namespace

TextProperty::TextProperty(std::string_view initial, std::size_t maxLength)
    : m_maxLength(maxLength)
{
    *this = initial;
}

TextProperty& TextProperty::operator=(std::string_view text)
{
    m_text = m_maxLength == 0 ? std::string(text) : std::string(text.substr(0, prefixBytes(text, m_maxLength)));
    return *this;
}

} // namespace torvane
