// Build tool: turns the logo picture into the module's logo data, a C++
// source with the picture's RGB bytes in blocks of 8192.  Runs on the build
// machine.  Usage: png_to_blocks LOGO.png OUTPUT.cpp
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
#include <stb_image.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

constexpr int Width = 100;
constexpr int Height = 200;
constexpr int BytesPerPixel = 3;
constexpr int BlockSize = 8192;

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: png_to_blocks LOGO.png OUTPUT.cpp\n");
        return 2;
    }
    int width = 0, height = 0, channels = 0;
    unsigned char *pixels = stbi_load(argv[1], &width, &height, &channels, BytesPerPixel);
    if (!pixels) {
        std::fprintf(stderr, "png_to_blocks: %s: %s\n", argv[1], stbi_failure_reason());
        return 1;
    }
    if (width != Width || height != Height) {
        std::fprintf(stderr, "png_to_blocks: %s is %dx%d; the logo must be %dx%d\n", argv[1], width, height, Width,
                     Height);
        stbi_image_free(pixels);
        return 1;
    }
    const int total = Width * Height * BytesPerPixel;
    const int blocks = (total + BlockSize - 1) / BlockSize;
    std::ofstream out(argv[2]);
    out << "// Made by png_to_blocks from " << argv[1] << "; do not edit.\n"
        << "#include \"plugin/panels/about/logo_data.h\"\n\nnamespace {\n";
    for (int block = 0; block < blocks; ++block) {
        const int size = std::min(BlockSize, total - block * BlockSize);
        out << "const unsigned char Block" << block << "[" << size << "] = {";
        for (int i = 0; i < size; ++i)
            out << (i % 24 == 0 ? "\n    " : " ") << static_cast<int>(pixels[block * BlockSize + i]) << ',';
        out << "\n};\n";
    }
    out << "} // namespace\n\nconst unsigned char *const LogoBlocks[LogoBlockCount] = {";
    for (int block = 0; block < blocks; ++block)
        out << (block ? ", " : "") << "Block" << block;
    out << "};\n";
    stbi_image_free(pixels);
    return out ? 0 : 1;
}
