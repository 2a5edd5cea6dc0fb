// Owned texts: every text the plug-in keeps is held this way, and an empty
// text is always held as none (null).
#ifndef DIRVANE_OWNED_TEXT_H
#define DIRVANE_OWNED_TEXT_H

#include <cstddef>
#include <memory>
#include <string_view>

// A text and its length: a text read from a file may hold a NUL, which the
// host's C text (get) ends at but the text itself (View) keeps, so that the
// text is saved and resolved as it was read.
class OwnedText {
public:
    OwnedText() = default;
    OwnedText(std::nullptr_t) {}

    // The text as a C text, for the host; null for none.
    char *get() const { return text_.get(); }
    // The whole text; empty for none.
    std::string_view View() const { return text_ ? std::string_view(text_.get(), size_) : std::string_view(); }
    explicit operator bool() const { return static_cast<bool>(text_); }
    void reset()
    {
        text_.reset();
        size_ = 0;
    }
    // Gives the C text up, to be freed with delete[] by its new owner.
    char *release()
    {
        size_ = 0;
        return text_.release();
    }

private:
    friend OwnedText DupString(std::string_view text);
    std::unique_ptr<char[]> text_;
    std::size_t size_ = 0;
};

// A newly allocated copy of the text, owned by the caller; null for a null
// text or when memory runs out.
OwnedText DupString(const char *text);
OwnedText DupString(std::string_view text);

// Frees what the slot holds; then stores a copy of the text unless it is
// null or empty.
void SetString(OwnedText &slot, const char *text);
// The same for a whole text, which may hold a NUL.
void SetString(OwnedText &slot, std::string_view text);

// The text, or an empty text for none: for handing to the host.
inline const char *TextOrEmpty(const OwnedText &text)
{
    return text ? text.get() : "";
}

#endif
