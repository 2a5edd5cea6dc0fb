// White-space trims for the text readers, in the caller's buffer.
#include "core/path/path_text.h"
#include "core/path/path_utils.h"
#include "core/text/white_space.h"

void TrimLeading(std::span<char> text)
{
    const auto view = path_text::BufferText(text);
    if (!view)
        return;
    const std::size_t first = view->find_first_not_of(TrimmedWhiteSpace);
    // The view points into the same buffer, which StoreText allows, and the result is never longer
    // than the old text, so it fits.
    path_text::StoreText(text, first == std::string_view::npos ? std::string_view() : view->substr(first));
}

void TrimTrailing(std::span<char> text)
{
    const auto view = path_text::BufferText(text);
    if (!view)
        return;
    const std::size_t last = view->find_last_not_of(TrimmedWhiteSpace);
    // For "ab" and two spaces, last is 1 and the terminator goes to index 2; a text of blanks
    // alone becomes empty.
    text[last == std::string_view::npos ? 0 : last + 1] = '\0';
}

void TrimWhite(std::span<char> text)
{
    TrimLeading(text);
    TrimTrailing(text);
}
