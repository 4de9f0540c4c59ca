// SPDX-License-Identifier: MIT
// Torvane drawing program — draws the 23 pictures into GIF files: torvane_draw <outdir> [--preview <dir>].
#include "Catalogue.h"
#include "GifFile.h"
#include "Preview.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    using namespace torvane::draw;
    std::string outDirectory;
    std::string previewDirectory;
    // A second plain argument, any other "--" option, or a trailing "--preview" with no directory
    // clears this and gives exit code 2.
    bool understood = true;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--preview" && i + 1 < argc)
            previewDirectory = argv[++i];
        else if (outDirectory.empty() && argument.rfind("--", 0) != 0)
            outDirectory = argument;
        else
            understood = false;
    }
    if (!understood || outDirectory.empty()) {
        std::cerr << "usage: torvane_draw <outdir> [--preview <dir>]\n";
        return 2;
    }
    // Directory-creation errors from std::filesystem and exceptions from writing GIFs or PNGs end
    // the run with exit code 1.
    try {
        std::filesystem::create_directories(outDirectory);
        std::vector<DrawnPicture> drawn;
        // Each picture is rendered once and written straight away; drawn keeps every canvas and
        // palette so the previews can reuse them.
        for (const CatalogueEntry& entry : catalogue()) {
            drawn.push_back({std::string(entry.name), render(entry), palette(entry.palette)});
            writeGif(outDirectory + "/" + drawn.back().name + ".gif", drawn.back().canvas, drawn.back().palette);
        }
        // Previews are written only after every GIF has been written.
        if (!previewDirectory.empty()) {
            std::filesystem::create_directories(previewDirectory);
            writePreviews(previewDirectory, drawn);
        }
    } catch (const std::exception& error) {
        std::cerr << "torvane_draw: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
