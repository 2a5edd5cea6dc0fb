#include "core/catalogue/content_dir_entry.h"

#include "core/environment/environment_values.h"
#include "os/os_services.h"

namespace {

// The entry's directory, its variable's value given by lookUp.
template <class LookUp>
std::optional<std::string> Resolve(const ContentDirEntry &entry, LookUp lookUp)
{
    if (entry.Mode == SpecificDir) {
        if (!entry.Path)
            return std::nullopt;
        return std::string(entry.Path.get());
    }
    return lookUp(entry.EnvVar.get());
}

bool RecordExists(ContentDirEntry &entry, const std::optional<std::string> &path)
{
    entry.Exists = path && DirectoryExists(path->c_str());
    return entry.Exists;
}

} // namespace

std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry)
{
    return Resolve(entry, [](const char *name) { return EnvironmentValue(name); });
}

std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry, const EnvironmentValues &environment)
{
    return Resolve(entry, [&](const char *name) -> std::optional<std::string> {
        const std::optional<std::string_view> value = environment.Find(name);
        return value ? std::optional<std::string>(*value) : std::nullopt;
    });
}

bool UpdateExists(ContentDirEntry &entry)
{
    return RecordExists(entry, ResolveEntryPath(entry));
}

bool UpdateExists(ContentDirEntry &entry, const EnvironmentValues &environment)
{
    return RecordExists(entry, ResolveEntryPath(entry, environment));
}
