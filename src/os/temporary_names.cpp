// The names of a save's temporary files, and telling one apart from any
// other file beside the target; random digits for every name that must be
// unlike any other.
#include "os/file_steps.h"

#include <charconv>
#include <cstdint>
#include <random>

namespace {

constexpr std::string_view TemporaryMark = ".~dirvane-";
constexpr std::string_view TemporaryEnd = ".tmp";
constexpr std::size_t TemporaryDigits = 16;

} // namespace

std::string RandomDigits()
{
    std::random_device source;
    const std::uint64_t bits = (std::uint64_t{source()} << 32) ^ source();
    // std::to_chars, not the printf family, whose formatting (floating point
    // included) would come into the module with it.
    char digits[TemporaryDigits];
    const char *end = std::to_chars(digits, digits + TemporaryDigits, bits, 16).ptr;
    return std::string(TemporaryDigits - static_cast<std::size_t>(end - digits), '0') + std::string(digits, static_cast<std::size_t>(end - digits));
}

std::string TemporaryNameFor(const std::string &path)
{
    return path + std::string(TemporaryMark) + RandomDigits() + std::string(TemporaryEnd);
}

bool IsTemporaryNameOf(std::string_view name, std::string_view fileName)
{
    if (name.size() != fileName.size() + TemporaryMark.size() + TemporaryDigits + TemporaryEnd.size() ||
        !name.starts_with(fileName))
        return false;
    name.remove_prefix(fileName.size());
    if (!name.starts_with(TemporaryMark) || !name.ends_with(TemporaryEnd))
        return false;
    const std::string_view digits = name.substr(TemporaryMark.size(), TemporaryDigits);
    return digits.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}
