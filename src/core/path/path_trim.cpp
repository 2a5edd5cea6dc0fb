// White-space trims for the text readers, in the caller's buffer.
#include "core/path/path_text.h"
#include "core/path/path_utils.h"

namespace {

constexpr std::string_view WhiteSpace = " \t\r\n";

}  // namespace

void TrimLeading(std::span<char> text)
{
    const auto view = path_text::BufferText(text);
    if (!view)
        return;
    const std::size_t first = view->find_first_not_of(WhiteSpace);
    path_text::StoreText(text, first == std::string_view::npos ? std::string_view() : view->substr(first));
}

void TrimTrailing(std::span<char> text)
{
    const auto view = path_text::BufferText(text);
    if (!view)
        return;
    const std::size_t last = view->find_last_not_of(WhiteSpace);
    text[last == std::string_view::npos ? 0 : last + 1] = '\0';
}

void TrimWhite(std::span<char> text)
{
    TrimLeading(text);
    TrimTrailing(text);
}
