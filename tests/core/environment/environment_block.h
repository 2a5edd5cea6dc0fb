// An environment block made from its strings, as the system hands it over:
// each string ends in a null character, the block in another.
#pragma once

#include <string>
#include <vector>

inline std::string Block(const std::vector<std::string> &strings)
{
    std::string block;
    for (const std::string &s : strings)
        block += s + '\0';
    return block + '\0';
}
