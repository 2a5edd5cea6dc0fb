#include "core/catalogue/content_dir_entry.h"

#include "os/os_services.h"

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
