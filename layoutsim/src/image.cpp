#include "image.h"

#include <algorithm>

#include "stb_image_write.h"

namespace layoutsim {

Image::Image(int width, int height, Rgb fill)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), clip_{0, 0, width_, height_}
{
    bytes_.resize(static_cast<std::size_t>(width_) * height_ * 3);
    for (std::size_t i = 0; i < bytes_.size(); i += 3) {
        bytes_[i] = fill.r;
        bytes_[i + 1] = fill.g;
        bytes_[i + 2] = fill.b;
    }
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

void Image::pixel(int x, int y, Rgb colour)
{
    blend(x, y, colour, 255);
}

void Image::fill(Rect area, Rgb colour)
{
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            pixel(x, y, colour);
}

void Image::blend(int x, int y, Rgb colour, int coverage)
{
    if (!inside(x, y) || coverage <= 0)
        return;
    uint8_t *p = &bytes_[(static_cast<std::size_t>(y) * width_ + x) * 3];
    auto mix = [coverage](uint8_t under, uint8_t over) {
        return static_cast<uint8_t>((over * coverage + under * (255 - coverage) + 127) / 255);
    };
    p[0] = mix(p[0], colour.r);
    p[1] = mix(p[1], colour.g);
    p[2] = mix(p[2], colour.b);
}

bool Image::savePng(const std::string &path) const
{
    return stbi_write_png(path.c_str(), width_, height_, 3, bytes_.data(), width_ * 3) != 0;
}

}  // namespace layoutsim
