// Environment variables through setenv and unsetenv.
#include "support/scoped_variable.h"

#include <cstdlib>

std::optional<std::string> ScopedVariable::Read(const std::string &name)
{
    const char *value = std::getenv(name.c_str());
    // A variable that is set but empty comes back as an empty string, not as none, so the
    // destructor sets it again instead of removing it.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

void ScopedVariable::Set(const std::string &name, const std::optional<std::string> &value)
{
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
}
