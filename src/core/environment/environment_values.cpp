#include "core/environment/environment_values.h"

#include "os/os_services.h"

#include <algorithm>

EnvironmentValues EnvironmentValues::Current()
{
    return FromBlock(EnvironmentBlock());
}

EnvironmentValues EnvironmentValues::FromBlock(std::string_view block)
{
    EnvironmentValues values;
    while (!block.empty() && block.front() != '\0') {
        const std::size_t end = std::min(block.find('\0'), block.size());
        const std::string_view text = block.substr(0, end);
        block.remove_prefix(std::min(end + 1, block.size()));
        // A name may begin with "=" (the system's "=C:" drive folders), so
        // the separator is looked for after the first character.
        const std::size_t equals = text.find('=', 1);
        if (equals == std::string_view::npos)
            continue;
        // The system finds the first of two names that differ only in case.
        values.ByFoldedName.emplace(UpperCase(std::string(text.substr(0, equals))), text.substr(equals + 1));
    }
    return values;
}

std::optional<std::string_view> EnvironmentValues::Find(const char *name) const
{
    if (!name || !*name)
        return std::nullopt;
    const auto found = ByFoldedName.find(UpperCase(name));
    if (found == ByFoldedName.end())
        return std::nullopt;
    return found->second;
}
