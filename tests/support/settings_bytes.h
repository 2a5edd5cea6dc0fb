// The bytes of settings files as the module writes them, for the tests that
// write such files or expect them.
#pragma once

#include <string>

// The first lines of a settings file of the one version there is.
inline const std::string SettingsHeader = "KXV_DVNCFG 0\r\n\r\n";

// One entry block: the name line always (empty for a null name), the path
// and the variable lines only when given.
inline std::string EntryBlock(const char *name, int mode = 0, const char *path = nullptr,
                              const char *variable = nullptr)
{
    std::string bytes = "Entry {\r\n  Name " + std::string(name ? name : "") + "\r\n  Mode " + std::to_string(mode) +
                        "\r\n";
    if (path)
        bytes += "  Path " + std::string(path) + "\r\n";
    if (variable)
        bytes += "  EnvVar " + std::string(variable) + "\r\n";
    return bytes + "}\r\n";
}
