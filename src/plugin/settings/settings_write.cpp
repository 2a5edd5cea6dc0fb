/*
 * Replaces a settings file after weighing three versions of its bytes: those this activation last
 * read or wrote, kept in FilesRead, those on disk now, and the new ones. A file on disk that no
 * longer matches its record is copied to a backup before it is replaced.
 */
#include "plugin/settings/settings_write.h"

#include "os/os_services.h"

#include <optional>

namespace {

bool SaveFailed(PluginState &state, const char *path)
{
    ShowError(state, "Dirvane Error:  Unable to save config", path ? path : "");
    return false;
}

// Why the file on disk must be kept before it is replaced, if it must.
const char *BackupReason(const SettingsFileRead &read, const std::string &onDisk)
{
    if (read.ReadFailed)
        return "Dirvane:  The config file could not be read; it was kept as a backup";
    if (onDisk != read.Bytes)
        return "Dirvane:  The config file was changed by someone else; their version was kept as a backup";
    return nullptr;
}

} // namespace

std::string FreeBackupName(const std::string &path)
{
    std::string name = path + ".bak";
    // With a.cfg.bak already there, a.cfg gets a.cfg.1.bak, so an earlier backup is not
    // overwritten.
    for (unsigned number = 1; PathExists(name.c_str()); ++number)
        name = path + "." + std::to_string(number) + ".bak";
    return name;
}

bool WriteSettingsFile(PluginState &state, const char *path, std::string_view bytes)
{
    if (!path || !*path)
        return SaveFailed(state, path);
    const auto read = state.FilesRead.find(UpperCase(path));
    if (read != state.FilesRead.end()) {
        // Compares with the record, not the disk: if nothing changed here, a version someone else
        // wrote meanwhile stays in place.
        if (!read->second.ReadFailed && read->second.Bytes == bytes)
            return true;
        const bool exists = PathExists(path);
        const std::optional<std::string> onDisk = exists ? ReadWholeFile(path) : std::nullopt;
        if (exists && !onDisk)
            return SaveFailed(state, path); // it can be neither read nor kept
        const char *reason = onDisk ? BackupReason(read->second, *onDisk) : nullptr;
        if (reason) {
            const std::string backup = FreeBackupName(path);
            // The backup must succeed first; otherwise the file is left alone.
            if (!ReplaceFileContents(backup.c_str(), *onDisk))
                return SaveFailed(state, path);
            ShowError(state, reason, backup.c_str());
        }
    }
    if (!ReplaceFileContents(path, bytes))
        return SaveFailed(state, path);
    // Without this, a second save would take our own bytes for someone else's change.
    state.FilesRead[UpperCase(path)] = {std::string(bytes), false};
    return true;
}
