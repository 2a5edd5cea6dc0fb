/*
 * Reads a pixel by turning its column and row into an offset in one stream of bytes and looking up
 * each colour byte's block separately.
 */
#include "plugin/panels/about/logo_image.h"

#include "plugin/panels/about/logo_data.h"

LogoImage::LogoImage(const unsigned char *const *blocks, int blockSize, int blockCount, int width, int height,
                     int bytesPerPixel)
    : Blocks(blocks), BlockSize(blockSize), BlockCount(blockCount), PixelsWide(width), PixelsHigh(height),
      BytesPerPixel(bytesPerPixel)
{
}

unsigned char LogoImage::ByteAt(std::size_t offset) const
{
    const std::size_t block = offset / static_cast<std::size_t>(BlockSize);
    // Only the block number is checked here; Pixel's range test keeps the offset within the
    // shorter last block.
    if (block >= static_cast<std::size_t>(BlockCount))
        return 0;
    return Blocks[block][offset % static_cast<std::size_t>(BlockSize)];
}

Rgb LogoImage::Pixel(int x, int y) const
{
    if (x < 0 || y < 0 || x >= PixelsWide || y >= PixelsHigh)
        return {0, 0, 0};
    // Column 30 of row 27 starts at (2700 + 30) * 3 = 8190: red and green end block 0, blue is
    // byte 0 of block 1.
    const std::size_t offset = (static_cast<std::size_t>(y) * static_cast<std::size_t>(PixelsWide) +
                                static_cast<std::size_t>(x)) *
                               static_cast<std::size_t>(BytesPerPixel);
    return {ByteAt(offset), ByteAt(offset + 1), ByteAt(offset + 2)};
}

LogoImage DirvaneLogo()
{
    return LogoImage(LogoBlocks, LogoBlockSize, LogoBlockCount, LogoWidth, LogoHeight, LogoBytesPerPixel);
}
