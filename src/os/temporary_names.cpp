// The names of a save's temporary files, and telling one apart from any
// other file beside the target; random digits for every name that must be
// unlike any other.
#include "os/file_steps.h"

#include <cstdint>
#include <cstdio>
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
    char digits[TemporaryDigits + 1];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(bits));
    return digits;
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
