#include "core/scene/plugin_data.h"

#include "core/scene/scene_tokens.h"

namespace {

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Skips the digits at the position; how many there were.
std::size_t Digits(std::string_view token, std::size_t &at)
{
    const std::size_t start = at;
    while (at < token.size() && IsDigit(token[at]))
        ++at;
    return at - start;
}

// A decimal number as C writes one: a sign, digits with a point among or
// after them, an exponent.
bool IsNumber(std::string_view token)
{
    std::size_t at = 0;
    if (at < token.size() && (token[at] == '+' || token[at] == '-'))
        ++at;
    std::size_t mantissa = Digits(token, at);
    if (at < token.size() && token[at] == '.')
        mantissa += Digits(token, ++at);
    if (mantissa == 0)
        return false;
    if (at < token.size() && (token[at] == 'e' || token[at] == 'E')) {
        ++at;
        if (at < token.size() && (token[at] == '+' || token[at] == '-'))
            ++at;
        if (Digits(token, at) == 0)
            return false;
    }
    return at == token.size();
}

} // namespace

std::optional<std::string_view> ImageFilePath(std::string_view line)
{
    const std::string_view text = WithoutLeadingBlanks(line);
    if (LeadingToken(text) != "IMAGEFILE")
        return std::nullopt;
    const std::string_view rest = AfterSeparator(text.substr(LeadingToken(text).size()));
    // Nine digits at most: the length always fits, and no path is longer.
    const std::string_view digits = LeadingToken(rest);
    constexpr std::size_t MostDigits = 9;
    std::size_t at = 0;
    if (digits.size() > MostDigits || Digits(digits, at) != digits.size() || digits.empty())
        return std::nullopt;
    std::size_t length = 0;
    for (const char digit : digits)
        length = length * 10 + static_cast<std::size_t>(digit - '0');
    const std::string_view marked = AfterSeparator(rest.substr(digits.size()));
    if (length == 0 || marked.empty() || marked.front() != '@')
        return std::nullopt;
    const std::string_view path = marked.substr(1);
    // Blanks an editor left after the path are not counted by the length.
    if (path.size() < length || !WithoutTrailingBlanks(path.substr(length)).empty())
        return std::nullopt;
    return path.substr(0, length);
}

bool HoldsOnlyNumbers(const BlockContent &content)
{
    for (std::string_view text = content.Text; !text.empty();) {
        const std::string_view token = LeadingToken(text);
        if (!IsNumber(token))
            return false;
        text = WithoutLeadingBlanks(text.substr(token.size()));
    }
    return true;
}
