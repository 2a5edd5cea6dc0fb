// An RGB picture with the few operations the host draws with.
#ifndef LAYOUTSIM_IMAGE_H
#define LAYOUTSIM_IMAGE_H

#include <cstdint>
#include <memory>
#include <string>

namespace layoutsim {

struct Rgb {
    uint8_t r, g, b;
};

// How a drawing marks the pixels it covers: with a colour, not at all, or by
// inverting what is there.
struct Ink {
    enum class Kind { Colour, Nothing, Inverse };
    Ink(Rgb colour) : kind(Kind::Colour), rgb(colour) {}
    explicit Ink(Kind inkKind) : kind(inkKind), rgb{0, 0, 0} {}
    Kind kind;
    Rgb rgb;
};

struct Rect {
    int x, y, w, h;
    bool contains(int px, int py) const { return px >= x && py >= y && px < x + w && py < y + h; }
};

Rect intersection(Rect a, Rect b);

class Image {
public:
    Image(int width, int height, Rgb fill);
    ~Image();
    Image(const Image &) = delete;
    Image &operator=(const Image &) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const;

    // Drawing clips to the picture and to the clip rectangle.
    Rect clip() const { return clip_; }
    void setClip(Rect clip);
    void clearClip();
    void pixel(int x, int y, const Ink &ink);
    void fill(Rect area, const Ink &ink);
    // A one-pixel line with both ends included.
    void line(int x, int y, int x2, int y2, const Ink &ink);
    // Blends the ink over a pixel with a coverage of 0 to 255.
    void blend(int x, int y, const Ink &ink, int coverage);

    bool savePng(const std::string &path) const;

private:
    bool inside(int x, int y) const;
    std::size_t size() const; // of the bytes

    int width_, height_;
    Rect clip_;
    std::unique_ptr<uint8_t[]> bytes_; // rows of red, green and blue bytes
};

}  // namespace layoutsim

#endif
