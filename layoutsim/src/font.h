// The host's one font, rasterised from a TrueType file at a fixed size.
#ifndef LAYOUTSIM_FONT_H
#define LAYOUTSIM_FONT_H

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "image.h"

namespace layoutsim {

class Font {
public:
    // Reads the font file; ok() tells whether it could.  Without a font the
    // metrics fall back to a fixed width per character and nothing is drawn.
    explicit Font(const std::string &path);
    ~Font();

    bool ok() const { return loaded_; }
    // Texts are UTF-8; each character is drawn with the font's glyph, and a
    // character the font lacks with its missing-glyph shape.
    int textWidth(const std::string &text) const;
    int ascent() const { return ascent_; }
    // Draws the text with its line box's top-left corner at (x, y).
    void draw(Image &image, const std::string &text, int x, int y, const Ink &ink) const;

    Font(const Font &) = delete;
    Font &operator=(const Font &) = delete;

private:
    struct Glyph {
        int advance = 0;
        int offsetX = 0, offsetY = 0, width = 0, height = 0;
        std::vector<unsigned char> coverage;
    };
    const Glyph &glyph(char32_t code) const;

    struct Face;
    std::unique_ptr<Face> face_;
    bool loaded_ = false;
    int ascent_ = 0;
    mutable std::map<char32_t, Glyph> glyphs_;
};

// The font read from the file, read once in a process and kept with the
// glyphs it has rasterised: every host of a run of many draws with it.
const Font &sharedFont(const std::string &path);

}  // namespace layoutsim

#endif
