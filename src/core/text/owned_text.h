// Owned texts: every text the plug-in keeps is held this way, and an empty
// text is always held as none (null).
#ifndef DIRVANE_OWNED_TEXT_H
#define DIRVANE_OWNED_TEXT_H

#include <memory>
#include <string_view>

using OwnedText = std::unique_ptr<char[]>;

// A newly allocated copy of the text, owned by the caller; null for a null
// text or when memory runs out.
OwnedText DupString(const char *text);
OwnedText DupString(std::string_view text);

// Frees what the slot holds; then stores a copy of the text unless it is
// null or empty.
void SetString(OwnedText &slot, const char *text);

// The text, or an empty text for none: for handing to the host.
inline const char *TextOrEmpty(const OwnedText &text)
{
    return text ? text.get() : "";
}

#endif
