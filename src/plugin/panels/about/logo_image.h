// The logo as the About panel reads it: one stream of RGB bytes running
// through the blocks, so that a pixel may span two of them.
#ifndef DIRVANE_LOGO_IMAGE_H
#define DIRVANE_LOGO_IMAGE_H

#include <cstddef>

struct Rgb {
    unsigned char Red, Green, Blue;
};

class LogoImage {
public:
    LogoImage(const unsigned char *const *blocks, int blockSize, int blockCount, int width, int height,
              int bytesPerPixel);

    int Width() const { return PixelsWide; }
    int Height() const { return PixelsHigh; }

    // The colour of the pixel at column x of row y (from the top left).
    Rgb Pixel(int x, int y) const;

private:
    unsigned char ByteAt(std::size_t offset) const;

    const unsigned char *const *Blocks;
    int BlockSize;
    int BlockCount;
    int PixelsWide;
    int PixelsHigh;
    int BytesPerPixel;
};

// The module's logo.
LogoImage DirvaneLogo();

#endif
