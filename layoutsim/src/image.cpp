/*
 * Keeps a picture as rows of three-byte RGB pixels and draws into it with an ink that sets,
 * inverts or leaves them. Drawing is limited to the clip rectangle, which setClip() cuts down to
 * the picture, so the drawing loops need no other bounds test. Pixel blocks come from a shared
 * pool on construction and return to it on destruction.
 */
#include "image.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <utility>
#include <vector>

#include "stb_image_write.h"

namespace layoutsim {

namespace {

// The bytes of pictures that have gone, kept for the next picture of the
// same size: a panel's picture is a large block, and a large block fresh
// from the system costs more than drawing the whole panel into it, for every
// host a run makes.
class SpareBlocks {
public:
    // Only a block of exactly the asked size is reused. Its bytes are old or uninitialised, so the
    // caller has to write them all before reading, as the Image constructor does with its fill.
    std::unique_ptr<uint8_t[]> take(std::size_t size)
    {
        std::lock_guard lock(mutex_);
        for (auto spare = spares_.begin(); spare != spares_.end(); ++spare)
            if (spare->first == size) {
                std::unique_ptr<uint8_t[]> bytes = std::move(spare->second);
                spares_.erase(spare);
                return bytes;
            }
        return std::make_unique_for_overwrite<uint8_t[]>(size);
    }

    void keep(std::size_t size, std::unique_ptr<uint8_t[]> bytes)
    {
        std::lock_guard lock(mutex_);
        // With eight blocks kept, the one kept longest is freed to make room.
        if (spares_.size() == kMostKept)
            spares_.erase(spares_.begin());
        spares_.emplace_back(size, std::move(bytes));
    }

private:
    static constexpr std::size_t kMostKept = 8;
    std::mutex mutex_;
    std::vector<std::pair<std::size_t, std::unique_ptr<uint8_t[]>>> spares_;
};

SpareBlocks &spareBlocks()
{
    // Never deleted, so an image destroyed while the program's static objects are being torn down
    // still finds the pool.
    static auto *const blocks = new SpareBlocks;
    return *blocks;
}

}  // namespace

// Zero and negative sizes become 1, so a picture has at least one pixel. size() already needs
// width_ and height_ when the block is taken.
Image::Image(int width, int height, Rgb fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), clip_{0, 0, width_, height_},
      bytes_(spareBlocks().take(size()))
{
    this->fill(clip_, fill);
}

Image::~Image()
{
    spareBlocks().keep(size(), std::move(bytes_));
}

std::size_t Image::size() const
{
    // Widened before multiplying, so that the product is not computed in int.
    return static_cast<std::size_t>(width_) * height_ * 3;
}

Rgb Image::at(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return {0, 0, 0};
    const uint8_t *p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    return {p[0], p[1], p[2]};
}

Rect intersection(Rect a, Rect b)
{
    int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    int right = std::min(a.x + a.w, b.x + b.w), bottom = std::min(a.y + a.h, b.y + b.h);
    // Areas that do not meet get a zero size, not a negative one: spans 0 to 10 and 15 to 20 give
    // left 15, right 10 and width 0.
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void Image::setClip(Rect clip)
{
    clip_ = intersection(clip, {0, 0, width_, height_});
}

void Image::clearClip()
{
    clip_ = {0, 0, width_, height_};
}

bool Image::inside(int x, int y) const
{
    return clip_.contains(x, y);
}

void Image::pixel(int x, int y, const Ink &ink)
{
    blend(x, y, ink, 255);
}

void Image::fill(Rect area, const Ink &ink)
{
    // Clipped once, then row by row: the same pixels as one pixel() each.
    const Rect inside = intersection(area, clip_);
    if (inside.w <= 0 || inside.h <= 0 || ink.kind == Ink::Kind::Nothing)
        return;
    for (int y = inside.y; y < inside.y + inside.h; ++y) {
        uint8_t *p = &bytes_[(static_cast<std::size_t>(y) * width_ + inside.x) * 3];
        for (uint8_t *end = p + static_cast<std::size_t>(inside.w) * 3; p != end; p += 3) {
            if (ink.kind == Ink::Kind::Inverse) {
                p[0] = static_cast<uint8_t>(255 - p[0]);
                p[1] = static_cast<uint8_t>(255 - p[1]);
                p[2] = static_cast<uint8_t>(255 - p[2]);
            } else {
                p[0] = ink.rgb.r;
                p[1] = ink.rgb.g;
                p[2] = ink.rgb.b;
            }
        }
    }
}

void Image::line(int x, int y, int x2, int y2, const Ink &ink)
{
    // Bresenham's walk from (x, y) to (x2, y2).
    int dx = std::abs(x2 - x), dy = -std::abs(y2 - y);
    int stepX = x < x2 ? 1 : -1, stepY = y < y2 ? 1 : -1;
    for (int error = dx + dy;;) {
        pixel(x, y, ink);
        if (x == x2 && y == y2)
            return;
        // Taken once, so both tests judge the same error and a step may go diagonally. From (0, 0)
        // to (4, 2) the walk visits (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2), both ends included.
        int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

void Image::blend(int x, int y, const Ink &ink, int coverage)
{
    if (!inside(x, y) || coverage <= 0 || ink.kind == Ink::Kind::Nothing)
        return;
    uint8_t *p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    Rgb colour = ink.kind == Ink::Kind::Inverse ? Rgb{uint8_t(255 - p[0]), uint8_t(255 - p[1]), uint8_t(255 - p[2])}
                                                : ink.rgb;
    auto mix = [coverage](uint8_t under, uint8_t over) {
        // Adding 127 rounds to the nearest value: 200 over 100 at coverage 128 gives 38427 / 255 =
        // 150. Coverage 255 yields the ink exactly; it must not exceed that.
        return static_cast<uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
    };
    p[0] = mix(p[0], colour.r);
    p[1] = mix(p[1], colour.g);
    p[2] = mix(p[2], colour.b);
}

bool Image::savePng(const std::string &path) const
{
    return stbi_write_png(path.c_str(), width_, height_, 3, bytes_.get(), width_ * 3) != 0;
}

}  // namespace layoutsim
