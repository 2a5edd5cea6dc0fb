/*
 * Rasterises text with stb_truetype, one glyph at a time. The constructor reads the file and works
 * out the scale and ascent. textWidth and draw split the text into code points and take each glyph
 * from a cache that fills on first use, so measuring and drawing advance by the same whole pixels.
 * sharedFont keeps one Font per path for the whole process.
 */
#include "font.h"

#include <cmath>
#include <fstream>
#include <iterator>
#include <mutex>

#include "host_geometry.h"
#include "stb_truetype.h"
#include "text_encoding.h"

namespace layoutsim {

// stb_truetype keeps a pointer into the file's bytes instead of copying them, so file must stay
// unchanged for as long as info is used.
struct Font::Face {
    std::vector<unsigned char> file;
    stbtt_fontinfo info{};
    float scale = 0;
};

Font::Font(const std::string &path) : face_(std::make_unique<Face>())
{
    std::ifstream in(path, std::ios::binary);
    face_->file.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    // An unreadable file arrives here as empty bytes and is caught before parsing. loaded_ stays
    // false, and the em size serves as the ascent.
    if (face_->file.empty() || !stbtt_InitFont(&face_->info, face_->file.data(), 0)) {
        ascent_ = kFontPixelSize;
        return;
    }
    loaded_ = true;
    face_->scale = stbtt_ScaleForMappingEmToPixels(&face_->info, static_cast<float>(kFontPixelSize));
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&face_->info, &ascent, &descent, &gap);
    ascent_ = static_cast<int>(std::lround(ascent * face_->scale));
}

Font::~Font() = default;

const Font::Glyph &Font::glyph(char32_t code) const
{
    // References into a std::map survive later insertions, so a returned glyph stays valid while
    // others are added.
    auto found = glyphs_.find(code);
    if (found != glyphs_.end())
        return found->second;
    Glyph glyph;
    // The fallback glyph keeps zero width and height, so the pixel loops in draw do nothing for
    // it.
    if (!loaded_) {
        glyph.advance = kCharWidth;
        return glyphs_.emplace(code, glyph).first->second;
    }
    // Index 0, what the lookup gives for a character the font lacks, is the
    // missing-glyph shape.
    const int index = stbtt_FindGlyphIndex(&face_->info, static_cast<int>(code));
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&face_->info, index, &advance, &bearing);
    // Rounding happens per glyph. At 2048 units per em the scale is 11/2048, so an advance of 1024
    // units is 5.5 and becomes 6 pixels.
    glyph.advance = static_cast<int>(std::lround(advance * face_->scale));
    unsigned char *bitmap = stbtt_GetGlyphBitmap(&face_->info, 0, face_->scale, index, &glyph.width, &glyph.height,
                                                 &glyph.offsetX, &glyph.offsetY);
    // A glyph without an outline, such as a space, gives no bitmap but still has its advance.
    if (bitmap) {
        glyph.coverage.assign(bitmap, bitmap + static_cast<std::size_t>(glyph.width) * glyph.height);
        stbtt_FreeBitmap(bitmap, nullptr);
    }
    return glyphs_.emplace(code, std::move(glyph)).first->second;
}

int Font::textWidth(const std::string &text) const
{
    int width = 0;
    for (char32_t c : codePointsOf(text))
        width += glyph(c).advance;
    return width;
}

void Font::draw(Image &image, const std::string &text, int x, int y, const Ink &ink) const
{
    // Glyph offsets count from the baseline with Y downwards, so offsetY is usually negative.
    int baseline = y + ascent_;
    for (char32_t c : codePointsOf(text)) {
        const Glyph &g = glyph(c);
        for (int row = 0; row < g.height; ++row)
            for (int col = 0; col < g.width; ++col)
                image.blend(x + g.offsetX + col, baseline + g.offsetY + row, ink,
                            g.coverage[static_cast<std::size_t>(row) * g.width + col]);
        x += g.advance;
    }
}

// The lock is held while the font is made, so two threads asking for one path cannot both read the
// file. A font that failed to load is kept too and not tried again.
const Font &sharedFont(const std::string &path)
{
    static std::mutex mutex;
    // The map is never deleted, so references handed out stay valid even during static destruction
    // at exit.
    static auto *const fonts = new std::map<std::string, std::unique_ptr<const Font>>;
    std::lock_guard lock(mutex);
    std::unique_ptr<const Font> &font = (*fonts)[path];
    if (!font)
        font = std::make_unique<const Font>(path);
    return *font;
}

}  // namespace layoutsim
