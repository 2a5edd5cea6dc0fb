// The message boxes a run of layoutsim showed, as its transcript lines
// ("message: LINE1 | LINE2").
#pragma once

#include "layoutsim/host.h"

#include <string>
#include <vector>

inline std::vector<std::string> MessagesShown(const layoutsim::Host &host)
{
    std::vector<std::string> messages;
    for (const std::string &line : host.transcript())
        if (line.rfind("message: ", 0) == 0)
            messages.push_back(line);
    return messages;
}
