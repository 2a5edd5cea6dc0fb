#include "core/settings/settings_files.h"

#include "core/path/path_kinds.h"
#include "core/path/path_utils.h"
#include "core/settings/settings_merge.h"
#include "core/text/file_text.h"
#include "os/os_services.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

namespace {

// How many backup names are tried before a save gives up: more backups than
// anyone keeps beside one file.
constexpr unsigned MostBackupNames = 1000;

// The first of path.bak, path.1.bak, path.2.bak, ... that does not exist;
// none when every name tried is taken.
std::optional<std::string> FreeBackupName(const std::string &path)
{
    std::string name = path + ".bak";
    for (unsigned number = 1; PathExists(name.c_str()); ++number) {
        if (number == MostBackupNames)
            return std::nullopt;
        name = path + "." + std::to_string(number) + ".bak";
    }
    return name;
}

// A chain that ends with a problem names the file the problem concerns.
SettingsChain WithProblemPath(SettingsChain chain)
{
    if (chain.Problem)
        chain.ProblemPath = chain.HolderPath;
    return chain;
}

// Ends the chain at a file too large to be any catalogue: nothing of it is
// kept, and a save keeps it as a backup before replacing it.
SettingsChain Refused(SettingsChain chain, const std::string &path, std::uint64_t size, FilesAsRead &filesAsRead)
{
    filesAsRead[UpperCase(path)] = {std::nullopt, {}, true};
    chain.Problem = SettingsFileProblem::TooLarge;
    chain.ProblemSize = size;
    chain.Files.push_back({SettingsDocument{}, path, {}, {}, {}});
    return WithProblemPath(std::move(chain));
}

// What one look at a settings file found.
struct FileLook {
    std::string Key; // FileKey, when asked for: the same for every spelling of the file
    bool Exists = false;
    BoundedFileRead Read; // its bytes, or its size when too large to be read at all
};

// Whether a look finds the file's identity too: only a chain that has
// followed a redirection needs it, to tell a redirection back to a file it
// has read, and finding it costs more than reading a small file.
enum class Identity { Wanted, NotWanted };

// The file's existence and bytes (and identity, when wanted) in one call on
// a worker, waited for at most AnswerWaitMilliseconds; none when the call
// did not answer, and then fault says why: NoAnswer when its server did not
// answer in time, OutOfMemory or Other when the call failed.
std::optional<FileLook> LookAt(const std::string &path, Identity identity, FileFault &fault)
{
    return AnswerWithin<FileLook>(AnswerWaitMilliseconds, [path, identity] {
        FileLook look;
        if (identity == Identity::Wanted)
            look.Key = FileKey(path.c_str());
        look.Exists = PathExists(path.c_str());
        if (look.Exists)
            look.Read = ReadWholeFileUpTo(path.c_str(), SettingsFileByteLimit);
        return look;
    }, &fault);
}

// The identity of a file the chain has read and follows a redirection
// from; its path's, in one case, when the system does not answer in time: a
// loop through another spelling of it then shows at the next file.
std::string IdentityOf(const std::string &path)
{
    return AnswerWithin<std::string>(AnswerWaitMilliseconds, [path] { return FileKey(path.c_str()); })
        .value_or("path " + UpperCase(path));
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
    case SettingsReadFailure::TooManyEntries:
        return SettingsFileProblem::TooLarge;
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
    std::vector<std::string> reading; // the FileKey of each file being read
    for (std::string next = path;;) {
        const std::string key = UpperCase(next);
        chain.HolderPath = next;
        if (next.empty()) {
            chain.Problem = SettingsFileProblem::NoPath;
            return WithProblemPath(std::move(chain));
        }
        if (IsDevicePath(next)) {
            chain.Problem = SettingsFileProblem::Device;
            return WithProblemPath(std::move(chain));
        }
        FileFault lookFault = FileFault::None;
        std::optional<FileLook> look =
            LookAt(next, reading.empty() ? Identity::NotWanted : Identity::Wanted, lookFault);
        if (!look && lookFault == FileFault::NoAnswer) {
            filesAsRead[key] = {std::nullopt, {}, true, true};
            chain.Problem = SettingsFileProblem::NoAnswer;
            chain.ProblemFault = FileFault::NoAnswer;
            return WithProblemPath(std::move(chain));
        }
        // A look that failed (memory ran out) read nothing of a file that
        // may exist: the file cannot be opened, for the reason the look failed.
        if (!look) {
            look.emplace();
            look->Key = "path " + key;
            look->Exists = true;
            look->Read.Fault = lookFault;
        }
        if (std::find(reading.begin(), reading.end(), look->Key) != reading.end()) {
            chain.Problem = SettingsFileProblem::RedirectLoop;
            return WithProblemPath(std::move(chain));
        }
        if (!look->Exists) {
            chain.Problem = SettingsFileProblem::Missing;
            return WithProblemPath(std::move(chain));
        }
        if (look->Read.TooLargeSize)
            return Refused(std::move(chain), next, *look->Read.TooLargeSize, filesAsRead);
        std::optional<std::string> &bytes = look->Read.Bytes;
        if (!bytes) {
            chain.ProblemFault = look->Read.Fault;
            filesAsRead[key] = {std::nullopt, {}, true};
            chain.Problem = SettingsFileProblem::CannotOpen;
            return WithProblemPath(std::move(chain));
        }
        FileTextReading fileText = ReadFileText(*bytes);
        std::string &text = fileText.Text;
        std::vector<std::size_t> cutLines;
        SettingsDocumentSkim read;
        if (entries == ChainEntries::Kept) {
            read.Document = ReadSettingsDocument(text, &cutLines);
        } else {
            // Only counted: the one block kept is at an index past any file's last.
            read = SkimSettingsDocument(text, std::numeric_limits<std::size_t>::max());
        }
        const SettingsDocument &document = read.Document;
        chain.Problem = ProblemOf(document);
        if (chain.Problem == SettingsFileProblem::TooLarge)
            return Refused(std::move(chain), next, bytes->size(), filesAsRead);
        filesAsRead[key] = {std::move(bytes), std::move(text), document.Failure.has_value()};
        if (chain.Problem == SettingsFileProblem::NotASettingsFile ||
            chain.Problem == SettingsFileProblem::UnsupportedVersion)
            return WithProblemPath(std::move(chain));
        const bool follow = !chain.Problem && document.UseRemotePath;
        if (document.RemotePath)
            sharedPath = *document.RemotePath;
        chain.Files.push_back({std::move(read.Document), next, std::move(read.EntryStarts),
                               std::move(fileText.CodePageLines), std::move(cutLines)});
        if (!follow)
            return WithProblemPath(std::move(chain));
        reading.push_back(reading.empty() ? IdentityOf(next) : look->Key);
        next = sharedPath;
    }
}

const std::string *TextAsRead(const FilesAsRead &filesAsRead, const std::string &path)
{
    const auto file = filesAsRead.find(UpperCase(path));
    return file != filesAsRead.end() && file->second.Bytes ? &file->second.Text : nullptr;
}

namespace {

// True when the bytes are what was read from the file, read whole: a file in
// the system's code page is left as it is until a save changes what it holds.
bool UnchangedSinceRead(const FilesAsRead &filesAsRead, const std::string &path, std::string_view bytes)
{
    const auto read = filesAsRead.find(UpperCase(path));
    return read != filesAsRead.end() && !read->second.ReadFailed && read->second.Bytes && read->second.Text == bytes;
}

// Whether the bytes are a settings file read to its end.
bool ReadWhole(const std::string &bytes)
{
    return bytes.size() <= SettingsFileByteLimit && !ReadSettingsDocument(FileText(bytes)).Failure;
}

// Why the file on disk must be kept before it is replaced; none when it may
// be merged with or replaced as it is.
std::optional<SettingsBackupReason> BackupReasonFor(const FilesAsRead::const_iterator read, const FilesAsRead &all,
                                                    const std::string &onDisk)
{
    if (read == all.end())
        return SettingsBackupReason::NotRead;
    if (read->second.ReadFailed)
        return SettingsBackupReason::Unreadable;
    if (onDisk != read->second.Bytes && !ReadWhole(onDisk))
        return SettingsBackupReason::ChangedSinceRead;
    return std::nullopt;
}

} // namespace

SettingsSave SaveSettingsFile(const std::string &path, const SettingsDocument &document, FilesAsRead &filesAsRead)
{
    SettingsSave save;
    if (UnchangedSinceRead(filesAsRead, path, WriteSettingsDocument(document))) {
        save.Saved = true;
        return save;
    }
    // A file whose server did not answer is not touched again: its lock and
    // its reading would wait on the server, and what it holds was never seen.
    if (const auto read = filesAsRead.find(UpperCase(path)); read != filesAsRead.end() && read->second.NoAnswer) {
        save.Fault = FileFault::NoAnswer;
        return save;
    }
    if (IsDevicePath(path)) {
        save.Fault = FileFault::IsDevice;
        return save;
    }
    const FileLock lock = LockFile(path.c_str(), &save.Fault, LockPatience::Bounded, &save.LockHolder);
    return lock.Held() ? SaveLockedSettingsFile(lock, path, document, filesAsRead) : save;
}

SettingsSave SaveLockedSettingsFile(const FileLock &, const std::string &path, const SettingsDocument &document,
                                    FilesAsRead &filesAsRead)
{
    SettingsSave save;
    const std::string key = UpperCase(path);
    std::string bytes = WriteSettingsDocument(document);
    const bool exists = PathExists(path.c_str());
    const std::optional<std::string> onDisk = exists ? ReadWholeFile(path.c_str(), &save.Fault) : std::nullopt;
    if (exists && !onDisk)
        return save; // it can be neither read nor kept
    const auto read = filesAsRead.find(key);
    if (onDisk) {
        const std::optional<SettingsBackupReason> reason = BackupReasonFor(read, filesAsRead, *onDisk);
        if (!reason && *onDisk != read->second.Bytes) {
            const SettingsMerge merge = MergeSettingsDocuments(ReadSettingsDocument(read->second.Text), document,
                                                               ReadSettingsDocument(FileText(*onDisk)));
            bytes = WriteSettingsDocument(merge.Document);
            save.Merged = true;
            save.BothVersionsKept = merge.BothVersionsKept;
        }
        if (reason && *onDisk != bytes) {
            const std::optional<std::string> backup = FreeBackupName(path);
            if (!backup) {
                save.Fault = FileFault::Other;
                return save;
            }
            if (!ReplaceFileContents(backup->c_str(), *onDisk, nullptr, &save.Fault))
                return save;
            save.BackupPath = backup;
            save.BackupReason = *reason;
        }
    }
    if (bytes != onDisk && !ReplaceFileContents(path.c_str(), bytes, nullptr, &save.Fault))
        return save;
    filesAsRead[key] = {bytes, bytes, false};
    save.Saved = true;
    return save;
}

namespace {

// A lock kept past the wait, and who holds it when known.
std::string LockKept(FileFault fault, const std::string &holder)
{
    const unsigned milliseconds = fault == FileFault::LockTimeout ? LockWaitMilliseconds : HolderWaitMilliseconds;
    const std::string seconds = std::to_string(milliseconds / 1000) + " seconds";
    if (holder.empty())
        return "another save kept the file locked for more than " + seconds;
    // Layout waits so long in all, whoever holds the lock meanwhile; a
    // pipeline, for one holder.
    if (fault == FileFault::LockTimeout)
        return "the file stayed locked for more than " + seconds + "; " + holder + " holds it";
    return "its lock was held for more than " + seconds + " by " + holder;
}

} // namespace

std::string FaultReason(FileFault fault, const std::string &path, const std::string &lockHolder)
{
    switch (fault) {
    case FileFault::None:
        break;
    case FileFault::NotFound:
        return "its folder does not exist";
    case FileFault::AccessDenied:
        return "access denied";
    case FileFault::SharingViolation:
        return "another program has the file open";
    case FileFault::DiskFull:
        return "the disk is full";
    case FileFault::LockTimeout:
    case FileFault::LockHeldTooLong:
        return LockKept(fault, lockHolder);
    case FileFault::NoAnswer:
        return "the file server did not answer within " + std::to_string(AnswerWaitMilliseconds / 1000) + " seconds";
    case FileFault::LockIsLink:
        return "its lock file " + LockPathOf(path.c_str()) + " is a symbolic link, which Dirvane never follows";
    case FileFault::LockIsFolder:
        return "its lock file " + LockPathOf(path.c_str()) + " is a folder";
    case FileFault::LockIsDevice:
        return "its lock file " + LockPathOf(path.c_str()) + " is a device or a pipe, not a file";
    case FileFault::LinkTargetMissing:
        return "it is a symbolic link to a file that does not exist";
    case FileFault::LinkLoop:
        return "it is a symbolic link of a loop of links";
    case FileFault::IsDevice:
        return "it names a device, not a file";
    case FileFault::OutOfMemory:
        return "not enough memory";
    case FileFault::Other:
        break;
    }
    return "the system refused";
}
