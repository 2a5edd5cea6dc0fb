/*
 * Reads a script word as a key code: the word is looked up among the special names first, and only
 * a word that is no name is read as a number. Names match in lower case only.
 */
#include "key_codes.h"

#include <cctype>
#include <map>

#include "layout/host_interface.h"

namespace layoutsim {

namespace {

const std::map<std::string, int> &keyNames()
{
    static const std::map<std::string, int> kNames = [] {
        std::map<std::string, int> names = {
            {"left", KEY_LEFT},     {"right", KEY_RIGHT}, {"up", KEY_UP},         {"down", KEY_DOWN},
            {"delete", KEY_DELETE}, {"help", KEY_HELP},   {"return", KEY_RETURN}, {"enter", KEY_KEYPAD_ENTER},
            {"home", KEY_HOME},     {"end", KEY_END},     {"pageup", KEY_PAGE_UP}, {"pagedown", KEY_PAGE_DOWN}};
        // The codes from KEY_F1 on must be consecutive: "f3" becomes KEY_F1 + 2.
        for (int number = 1; number <= 12; ++number)
            names["f" + std::to_string(number)] = KEY_F1 + number - 1;
        return names;
    }();
    return kNames;
}

}  // namespace

std::optional<unsigned short> keyCodeOf(const std::string &word)
{
    auto named = keyNames().find(word);
    if (named != keyNames().end())
        return static_cast<unsigned short>(named->second);
    // A bare "0x" is too short to count as hexadecimal, so its x fails the decimal digit check
    // below.
    bool hex = word.size() > 2 && word[0] == '0' && (word[1] == 'x' || word[1] == 'X');
    std::string digits = hex ? word.substr(2) : word;
    // Five digits at most keep std::stoul from throwing on overflow; 99999 still gets through and
    // is refused by the 0xFFFF check.
    if (digits.empty() || digits.size() > 5)
        return std::nullopt;
    for (char c : digits)
        if (!(hex ? std::isxdigit(static_cast<unsigned char>(c)) : std::isdigit(static_cast<unsigned char>(c))))
            return std::nullopt;
    unsigned long code = std::stoul(digits, nullptr, hex ? 16 : 10);
    if (code > 0xFFFF)
        return std::nullopt;
    return static_cast<unsigned short>(code);
}

}  // namespace layoutsim
