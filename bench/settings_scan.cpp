/*
 * Walks the bytes of a settings file line by line, filling one entry per block, and tests whether
 * the directory an entry stands for exists. The scan and its entries hold views into the caller's
 * bytes, so those must outlive both. NextEntry carries on from the shared Position at each call,
 * and the mark is known only once the scan has passed its line.
 */
#include "settings_scan.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

std::string_view AfterKey(std::string_view line, std::string_view key)
{
    // For "Mode 0" the value starts at 5, past the key and one separator. A bare key gives an
    // empty view, where substr would throw.
    return line.size() > key.size() ? line.substr(key.size() + 1) : std::string_view();
}

bool HasKey(std::string_view line, std::string_view key)
{
    // The space test keeps a longer word that starts with the key from matching.
    return line.substr(0, key.size()) == key && (line.size() == key.size() || line[key.size()] == ' ');
}

long NumberIn(std::string_view text)
{
    // strtol needs a terminator, which a view lacks; copying at most 15 characters leaves the last
    // zero in place.
    char digits[16] = {};
    text.copy(digits, std::min(text.size(), sizeof digits - 1));
    return std::strtol(digits, nullptr, 10);
}

} // namespace

std::string_view SettingsScan::NextLine()
{
    const char *start = Bytes.data() + Position;
    const void *end = std::memchr(start, '\n', Bytes.size() - Position);
    const std::size_t length = end ? static_cast<std::size_t>(static_cast<const char *>(end) - start)
                                   : Bytes.size() - Position;
    // A last line without a newline leaves Position at the end, which stops NextEntry's loop.
    Position += length + (end ? 1 : 0);
    std::string_view line(start, length);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    return line;
}

bool SettingsScan::NextEntry(ScannedEntry &entry)
{
    bool inEntry = false;
    while (Position < Bytes.size()) {
        const std::string_view line = NextLine();
        if (!inEntry) {
            if (HasKey(line, "Entry")) {
                inEntry = true;
                // Clears what the previous block left, so a key missing here reads as its default.
                entry = {};
            } else if (HasKey(line, "SkiptoEntry")) {
                MarkRead = NumberIn(AfterKey(line, "SkiptoEntry"));
            }
        } else if (line == "}") {
            return true;
        } else if (HasKey(line, "Mode")) {
            entry.Mode = NumberIn(AfterKey(line, "Mode"));
        } else if (HasKey(line, "Path")) {
            entry.Path = AfterKey(line, "Path");
        } else if (HasKey(line, "EnvVar")) {
            entry.EnvVar = AfterKey(line, "EnvVar");
        }
    }
    return false;
}

std::string ReadWholeFileOnce(const char *path)
{
    const HANDLE file =
        CreateFileA(path, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return {};
    std::string bytes;
    LARGE_INTEGER size{};
    DWORD read = 0;
    if (GetFileSizeEx(file, &size)) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        if (!ReadFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &read, nullptr))
            read = 0;
        // Keeps only the bytes read; a failed read leaves none.
        bytes.resize(read);
    }
    CloseHandle(file);
    return bytes;
}

bool EntryDirectoryExists(const ScannedEntry &entry, std::string &directory, const EnvironmentValues *environment)
{
    if (entry.Mode == 0) {
        directory.assign(entry.Path);
    } else if (environment) {
        const std::optional<std::string_view> value = environment->Find(std::string(entry.EnvVar).c_str());
        if (!value)
            return false;
        directory.assign(*value);
    } else {
        char name[MAX_PATH] = {};
        char value[MAX_PATH] = {};
        entry.EnvVar.copy(name, std::min(entry.EnvVar.size(), sizeof name - 1));
        const DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
        // When the buffer is too small, the call returns the size needed, terminator included, so
        // such a length means no usable value.
        if (length == 0 || length >= sizeof value)
            return false;
        directory.assign(value, length);
    }
    return _access(directory.c_str(), 0) == 0;
}
