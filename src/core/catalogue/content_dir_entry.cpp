#include "core/catalogue/content_dir_entry.h"

#include "core/environment/environment_values.h"
#include "os/os_services.h"

namespace {

std::optional<std::string_view> Whole(const OwnedText &text)
{
    return text ? std::optional<std::string_view>(text.View()) : std::nullopt;
}

std::optional<std::string_view> Whole(const std::optional<std::string> &text)
{
    return text ? std::optional<std::string_view>(*text) : std::nullopt;
}

// The entry's directory from its mode and texts, its variable's value given
// by lookUp.
template <class LookUp>
std::optional<std::string> Resolve(std::int32_t mode, std::optional<std::string_view> path,
                                   std::optional<std::string_view> variable, LookUp lookUp)
{
    if (mode == SpecificDir)
        return path ? std::optional<std::string>(*path) : std::nullopt;
    if (!variable || variable->find('\0') != std::string_view::npos)
        return std::nullopt;
    return lookUp(std::string(*variable).c_str());
}

std::optional<std::string> ValueNow(const char *name)
{
    return EnvironmentValue(name);
}

} // namespace

std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry)
{
    return Resolve(entry.Mode, Whole(entry.Path), Whole(entry.EnvVar), ValueNow);
}

std::optional<std::string> ResolveEntryPath(const SettingsEntry &entry)
{
    return Resolve(entry.Mode, Whole(entry.Path), Whole(entry.EnvVar), ValueNow);
}

std::optional<std::string> ResolveEntryPath(const ContentDirEntry &entry, const EnvironmentValues &environment)
{
    return Resolve(entry.Mode, Whole(entry.Path), Whole(entry.EnvVar), [&](const char *name) {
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
        entry.ExistsTest.emplace(StartDirectoryTest(*path));
    if (!CollectExists(entry, std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds)))
        return std::nullopt;
    return entry.Exists;
}
