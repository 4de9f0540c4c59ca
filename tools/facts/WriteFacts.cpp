// SPDX-License-Identifier: MIT
// Writes the facts that tests and scripts outside C++ need, one shell assignment a line, from the
// constants the game itself is built with: `source` it in a shell, or split each line in Python.
#include "BuildInfo.h"
#include "ElementTable.h"

#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

namespace {

// One single-quoted shell word; a quote inside closes the word, is escaped and reopens it.
std::string quoted(std::string_view value)
{
    std::string word = "'";
    for (char c : value) {
        if (c == '\'') {
            word += "'\\''";
        } else {
            word += c;
        }
    }
    return word + "'";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: torvane_write_facts <facts.sh>\n";
        return 2;
    }
    std::ofstream out(argv[1]);
    const auto fact = [&out](std::string_view name, std::string_view value) {
        out << name << '=' << quoted(value) << '\n';
    };
    using namespace torvane;
    fact("TORVANE_CAPTION", form::kWindowCaption);
    fact("TORVANE_CLIENT_WIDTH", std::to_string(form::kClientWidth));
    fact("TORVANE_CLIENT_HEIGHT", std::to_string(form::kClientHeight));
    fact("TORVANE_APP_ID", kAppId);
    // The title picture's box in the client area (left,top,width,height), for tests that read it off a screen.
    const form::Pixels title = form::row(form::Element::Title).pixels;
    static_assert(!form::row(form::Element::Title).container, "the title lies in the window itself");
    fact("TORVANE_TITLE_BOX",
        std::to_string(title.left) + ',' + std::to_string(title.top) + ',' + std::to_string(title.width) + ','
            + std::to_string(title.height));
    out.close();
    if (!out) {
        std::cerr << "torvane_write_facts: cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
