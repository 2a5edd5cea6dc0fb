/*
 * Tells "#N" references from labels: "#12" gives 12, while "#" and "#1a" count as labels and are
 * quoted in messages.
 */
#include "control_reference.h"

#include <cctype>

namespace layoutsim {

std::optional<int> referenceNumber(const std::string &reference)
{
    // Ten characters leave at most nine digits, so the value stays within an int and std::stoi
    // cannot overflow.
    if (reference.size() < 2 || reference[0] != '#' || reference.size() > 10)
        return std::nullopt;
    for (std::size_t i = 1; i < reference.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(reference[i])))
            return std::nullopt;
    return std::stoi(reference.substr(1));
}

std::string quotedReference(const std::string &reference)
{
    return referenceNumber(reference) ? reference : "\"" + reference + "\"";
}

}  // namespace layoutsim
