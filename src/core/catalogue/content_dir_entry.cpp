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

bool CollectExists(ContentDirEntry &entry, std::chrono::steady_clock::time_point deadline)
{
    if (!entry.ExistsTest)
        return true;
    if (!entry.ExistsTest->EndsBy(deadline))
        return false;
    // A test that failed (no memory for its copy of the path) found nothing.
    entry.Exists = entry.ExistsTest->Result().value_or(false);
    entry.ExistsTest.reset();
    return true;
}

std::optional<bool> UpdateExists(ContentDirEntry &entry, unsigned milliseconds)
{
    // Waited for by itself: not in line behind the list's tests.  A
    // directory that resolves to none is known at once not to exist.
    const std::optional<std::string> path = ResolveEntryPath(entry);
    entry.Exists = false;
    entry.ExistsTest.reset();
    if (path)
        entry.ExistsTest.emplace(StartDirectoryTest(path->c_str()));
    if (!CollectExists(entry, std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)))
        return std::nullopt;
    return entry.Exists;
}
