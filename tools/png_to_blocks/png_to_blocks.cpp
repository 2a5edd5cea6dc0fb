// Build tool: turns the logo picture into the module's logo data, a C++
// source with the picture's RGB bytes in the blocks the plug-in declares.
// Runs on the build machine.  Usage: png_to_blocks LOGO.png OUTPUT.cpp
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include "plugin/panels/about/logo_data.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int Total = LogoWidth * LogoHeight * LogoBytesPerPixel;
constexpr int Blocks = (Total + LogoBlockSize - 1) / LogoBlockSize;
static_assert(Blocks == LogoBlockCount, "the logo's size and block size give another block count than the plug-in's");

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_blocks LOGO.png OUTPUT.cpp\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char *pixels = stbi_load(argv[1], &width, &height, &channels, LogoBytesPerPixel);
    if (!pixels) {
        std::fprintf(stderr, "png_to_blocks: %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    if (width != LogoWidth || height != LogoHeight) {
        std::fprintf(stderr, "png_to_blocks: %s is %dx%d; the logo must be %dx%d\n", argv[1], width, height, LogoWidth,
                     LogoHeight);
        stbi_image_free(pixels);
        return 1;
    }
    std::ofstream out(argv[2]);
    out << "// Made by png_to_blocks from " << argv[1] << "; do not edit.\n"
        << "#include \"plugin/panels/about/logo_data.h\"\n\nnamespace {\n";
    for (int block = 0; block < Blocks; ++block) {
        const int size = std::min(LogoBlockSize, Total - block * LogoBlockSize);
        out << "const unsigned char Block" << block << "[" << size << "] = {";
        for (int i = 0; i < size; ++i)
            out << (i % 24 == 0 ? "\n    " : " ") << static_cast<int>(pixels[block * LogoBlockSize + i]) << ',';
        out << "\n};\n";
    }
    out << "} // namespace\n\nconst unsigned char *const LogoBlocks[LogoBlockCount] = {";
    for (int block = 0; block < Blocks; ++block)
        out << (block ? ", " : "") << "Block" << block;
    out << "};\n";
    stbi_image_free(pixels);
    return out ? 0 : 1;
}
