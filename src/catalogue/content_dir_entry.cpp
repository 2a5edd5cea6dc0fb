/*
 * Resolves a catalogue entry to a directory, from its Path or from the environment variable it
 * names, and records whether that directory exists.
 */
#include "catalogue/content_dir_entry.h"

#include "create/path_utils.h"

#include <windows.h>

std::optional<std::string> EnvironmentValue(const char *name)
{
    if (!name || !*name)
        return std::nullopt;
    std::string value(64, '\0');
    for (;;) {
        // An unset variable and an empty value both return 0, so the error is cleared first to
        // tell them apart.
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND)
                return std::nullopt;
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return value;
        }
        // A value of 100 characters reports 101, its null included; the next pass then returns 100
        // and fits.
        value.resize(length);
    }
}

std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry)
{
    if (entry.Mode == SpecificDir) {
        if (!entry.Path)
            return std::nullopt;
        return std::string(entry.Path.get());
    }
    return EnvironmentValue(entry.EnvVar.get());
}

bool UpdateExists(ContentDirEntry &entry)
{
    const std::optional<std::string> path = ResolveEntryPath(entry);
    entry.Exists = path && PathExists(path->c_str());
    return entry.Exists;
}
