#include "core/settings/settings_files.h"

#include "core/path/path_utils.h"
#include "core/text/file_text.h"
#include "os/os_services.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// The first of path.bak, path.1.bak, path.2.bak, ... that does not exist.
std::string FreeBackupName(const std::string &path)
{
    std::string name = path + ".bak";
    for (unsigned number = 1; PathExists(name.c_str()); ++number)
        name = path + "." + std::to_string(number) + ".bak";
    return name;
}

// A chain that ends with a problem names the file the problem concerns.
SettingsChain WithProblemPath(SettingsChain chain)
{
    if (chain.Problem)
        chain.ProblemPath = chain.HolderPath;
    return chain;
}

std::optional<SettingsFileProblem> ProblemOf(const SettingsDocument &document)
{
    if (!document.Failure)
        return std::nullopt;
    switch (*document.Failure) {
    case SettingsReadFailure::NotASettingsFile:
        return SettingsFileProblem::NotASettingsFile;
    case SettingsReadFailure::UnsupportedVersion:
        return SettingsFileProblem::UnsupportedVersion;
    case SettingsReadFailure::ReadError:
        break;
    }
    return SettingsFileProblem::ReadError;
}

} // namespace

std::optional<std::string> LocalSettingsPathIn(const char *directory)
{
    std::array<char, PathBufferSize> path{};
    const std::string_view text(directory ? directory : "");
    if (text.size() >= path.size())
        return std::nullopt;
    text.copy(path.data(), text.size());
    if (!JoinPath(path, LocalSettingsName))
        return std::nullopt;
    return std::string(path.data());
}

SettingsChain ReadSettingsChain(const std::string &path, std::string sharedPath, FilesAsRead &filesAsRead,
                                ChainEntries entries)
{
    SettingsChain chain;
    std::vector<std::string> reading; // folded paths of the files being read
    for (std::string next = path;;) {
        const std::string key = UpperCase(next);
        chain.HolderPath = next;
        if (next.empty()) {
            chain.Problem = SettingsFileProblem::NoPath;
            return WithProblemPath(std::move(chain));
        }
        if (std::find(reading.begin(), reading.end(), key) != reading.end()) {
            chain.Problem = SettingsFileProblem::RedirectLoop;
            return WithProblemPath(std::move(chain));
        }
        if (!PathExists(next.c_str())) {
            chain.Problem = SettingsFileProblem::Missing;
            return WithProblemPath(std::move(chain));
        }
        std::optional<std::string> bytes = ReadWholeFile(next.c_str());
        if (!bytes) {
            filesAsRead[key] = {std::nullopt, {}, true};
            chain.Problem = SettingsFileProblem::CannotOpen;
            return WithProblemPath(std::move(chain));
        }
        std::string text = FileText(*bytes);
        SettingsDocumentSkim read;
        if (entries == ChainEntries::Kept) {
            read.Document = ReadSettingsDocument(text);
        } else {
            // Only counted: the one block kept is at an index past any file's last.
            read = SkimSettingsDocument(text, std::numeric_limits<std::size_t>::max());
        }
        const SettingsDocument &document = read.Document;
        filesAsRead[key] = {std::move(bytes), std::move(text), document.Failure.has_value()};
        chain.Problem = ProblemOf(document);
        if (chain.Problem == SettingsFileProblem::NotASettingsFile ||
            chain.Problem == SettingsFileProblem::UnsupportedVersion)
            return WithProblemPath(std::move(chain));
        const bool follow = !chain.Problem && document.UseRemotePath;
        if (document.RemotePath)
            sharedPath = *document.RemotePath;
        chain.Files.push_back({std::move(read.Document), next, std::move(read.EntryStarts)});
        if (!follow)
            return WithProblemPath(std::move(chain));
        reading.push_back(key);
        next = sharedPath;
    }
}

const std::string *TextAsRead(const FilesAsRead &filesAsRead, const std::string &path)
{
    const auto file = filesAsRead.find(UpperCase(path));
    return file != filesAsRead.end() && file->second.Bytes ? &file->second.Text : nullptr;
}

SettingsSave SaveSettingsFile(const std::string &path, std::string_view bytes, FilesAsRead &filesAsRead)
{
    SettingsSave save;
    if (path.empty())
        return save;
    const std::string key = UpperCase(path);
    const auto read = filesAsRead.find(key);
    // Unchanged from what was read: a file in the system's code page is left
    // as it is until a save changes what it holds.
    if (read != filesAsRead.end() && !read->second.ReadFailed && read->second.Bytes && read->second.Text == bytes) {
        save.Saved = true;
        return save;
    }
    const bool exists = PathExists(path.c_str());
    const std::optional<std::string> onDisk = exists ? ReadWholeFile(path.c_str()) : std::nullopt;
    if (exists && !onDisk)
        return save; // it can be neither read nor kept
    // What is on disk is kept unless it is what was read, or the very bytes
    // about to be written.
    std::optional<SettingsBackupReason> reason;
    if (read == filesAsRead.end())
        reason = SettingsBackupReason::NotRead;
    else if (read->second.ReadFailed)
        reason = SettingsBackupReason::Unreadable;
    else if (onDisk != read->second.Bytes)
        reason = SettingsBackupReason::ChangedSinceRead;
    if (onDisk && reason && *onDisk != bytes) {
        const std::string backup = FreeBackupName(path);
        if (!ReplaceFileContents(backup.c_str(), *onDisk))
            return save;
        save.BackupPath = backup;
        save.BackupReason = *reason;
    }
    if (!ReplaceFileContents(path.c_str(), bytes))
        return save;
    filesAsRead[key] = {std::string(bytes), std::string(bytes), false};
    save.Saved = true;
    return save;
}
