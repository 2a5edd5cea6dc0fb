// The keys a script names: a code (decimal, or hexadecimal after 0x) or the
// name of a special key ("return", "f1", "pageup", ...).
#ifndef LAYOUTSIM_KEY_CODES_H
#define LAYOUTSIM_KEY_CODES_H

#include <optional>
#include <string>

namespace layoutsim {

// The key's code; nullopt for a word that is neither a code from 0 to
// 0xFFFF nor a key's name.
std::optional<unsigned short> keyCodeOf(const std::string &word);

}  // namespace layoutsim

#endif
