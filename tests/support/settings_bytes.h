// The bytes of settings files as the module writes them, for the tests that
// write such files or expect them.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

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

// The bytes with every CR LF written as the given line end.
inline std::string WithLineEnds(std::string bytes, std::string_view lineEnd)
{
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += lineEnd.size())
        bytes.replace(at, 2, lineEnd);
    return bytes;
}

// The bytes followed by blanks up to the size: a file of exactly that many bytes.
inline std::string PaddedTo(std::string bytes, std::size_t size)
{
    bytes.resize(size, ' ');
    return bytes;
}

// A settings file of that many empty entry blocks.
inline std::string EmptyEntryBlocks(std::size_t count)
{
    std::string bytes = SettingsHeader;
    for (std::size_t i = 0; i < count; ++i)
        bytes += "Entry {\r\n}\r\n";
    return bytes;
}
