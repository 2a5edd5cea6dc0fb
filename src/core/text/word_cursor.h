// A reading position in a file's bytes, shared by the readers of Dirvane's
// text files: blanks are passed over and words taken, a word being a run of
// bytes between blanks.
#ifndef DIRVANE_WORD_CURSOR_H
#define DIRVANE_WORD_CURSOR_H

#include <cstddef>
#include <optional>
#include <string_view>

// The C locale's white space, tested without a call into the C library for
// every byte of a file.
constexpr bool IsBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

class WordCursor {
public:
    explicit WordCursor(std::string_view bytes) : Bytes(bytes) {}

    bool AtEnd() const { return Position >= Bytes.size(); }

    // The next word after any blanks and line ends; none at the end.
    std::optional<std::string_view> NextWord()
    {
        SkipBlanks();
        if (AtEnd())
            return std::nullopt;
        const std::size_t start = Position;
        while (!AtEnd() && !IsBlank(Bytes[Position]))
            ++Position;
        return Bytes.substr(start, Position - start);
    }

protected:
    void SkipBlanks()
    {
        while (!AtEnd() && IsBlank(Bytes[Position]))
            ++Position;
    }

    std::string_view Bytes;
    std::size_t Position = 0;
};

#endif
