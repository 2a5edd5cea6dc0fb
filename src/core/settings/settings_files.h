// Settings files on disk: reading one with its redirections, and the one
// safe way of writing one.  Shared by the plug-in and the command-line
// program; what to tell the user is left to them.
#ifndef DIRVANE_SETTINGS_FILES_H
#define DIRVANE_SETTINGS_FILES_H

#include "core/settings/settings_document.h"
#include "core/settings/files_as_read.h"
#include "os/os_services.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The settings file's name in Layout's settings directory, and the shared
// file a redirection without a "RemotePath" leads to.
inline constexpr const char *LocalSettingsName = "Dirvane.cfg";
inline constexpr const char *DefaultSharedSettingsName = "Dirvane-Shared.cfg";

// The largest settings file read: sixteen times the file of the largest
// catalogue the benchmarks use (10,000 entries in about 1 MB), room for
// SettingsEntryLimit entries of ordinary lengths.  A larger file is refused
// before it is read, so that no file, however large, costs the host more
// memory than a few times this.
inline constexpr std::uint64_t SettingsFileByteLimit = std::uint64_t{16} << 20;

// The local settings file in the settings directory; none when the path
// would not fit a path buffer.
std::optional<std::string> LocalSettingsPathIn(const char *directory);

// Why a settings file could not be read to its end.
enum class SettingsFileProblem {
    NoPath,             // no file was named
    Missing,            // the file does not exist
    CannotOpen,         // it exists but cannot be read
    NotASettingsFile,   // its first word is not the magic word
    UnsupportedVersion, // its version is not 0
    ReadError,          // a read failed before its end
    RedirectLoop,       // a redirection leads back to a file already being read
    TooLarge,           // it is larger than SettingsFileByteLimit or holds more than SettingsEntryLimit entries
    NoAnswer,           // its server did not answer within AnswerWaitMilliseconds
    Device,             // its path names a device, not a file
};

// One file of a chain, read past its header, or refused whole as too large.
struct SettingsChainFile {
    // The values it held; for the last file of a chain possibly only in part
    // (ReadError): the values it held up to the failure, or none (TooLarge).
    SettingsDocument Document;
    std::string Path;
    // When the blocks were only counted: where the reading of each began in
    // the text recorded for the file.
    std::vector<std::size_t> EntryStarts;
    // The lines, counted from 1, read as code-page text, and those whose
    // value was too long and was cut (see ReadFileText, ReadSettingsDocument).
    std::vector<std::size_t> CodePageLines;
    std::vector<std::size_t> CutLines;

    // The entry blocks it held, kept or only counted.
    std::size_t EntryCount() const { return std::max(Document.Entries.size(), EntryStarts.size()); }
};

// A settings file and the files it redirects to, in reading order.
struct SettingsChain {
    std::vector<SettingsChainFile> Files; // in reading order
    std::optional<SettingsFileProblem> Problem;
    // The file the problem concerns; empty without a problem.
    std::string ProblemPath;
    // Why the system could not read it, for CannotOpen.
    FileFault ProblemFault = FileFault::None;
    // Its size in bytes, for TooLarge: over SettingsFileByteLimit when its
    // size was refused, otherwise its entries were too many.
    std::uint64_t ProblemSize = 0;
    // The last file the reading reached: without a problem the one that
    // holds the catalogue, where edits are saved.
    std::string HolderPath;
};

// Whether a chain's documents keep their entry blocks, or only count them.
enum class ChainEntries { Kept, Counted };

// Reads the file and follows every "UseRemotePath" into the shared file it
// names; a redirection without a "RemotePath" goes to sharedPath, or to the
// path the last "RemotePath" named.  Records what each file held in filesAsRead.
// A file too large is refused whole: it ends the chain with an empty
// document, and is recorded as a failed read, without its bytes.
SettingsChain ReadSettingsChain(const std::string &path, std::string sharedPath, FilesAsRead &filesAsRead,
                                ChainEntries entries = ChainEntries::Kept);

// The text last read from the file at the path (its bytes as UTF-8); null
// when none was.
const std::string *TextAsRead(const FilesAsRead &filesAsRead, const std::string &path);

// Why a file on disk was kept before it was replaced.
enum class SettingsBackupReason {
    Unreadable,       // its last read failed
    ChangedSinceRead, // someone else saved it after it was read, as nothing Dirvane reads
    NotRead,          // it was never read by this program run: nobody saw what it held
};

// The outcome of a safe save.
struct SettingsSave {
    bool Saved = false;                 // the file now holds the document
    FileFault Fault = FileFault::None; // why it was not saved
    std::string LockHolder;             // who held the file's lock past the wait, when its record says
    // The file on disk, kept under a free backup name before it was replaced.
    std::optional<std::string> BackupPath;
    SettingsBackupReason BackupReason = SettingsBackupReason::Unreadable;
    // Someone else saved the file after it was read: what they changed and
    // what this save changed were merged.
    bool Merged = false;
    // Entries both changed differently, kept in both versions by the merge.
    std::size_t BothVersionsKept = 0;
};

// Saves the document into the file unless it is what was read from it, under
// the file's lock (waiting for it while another program saves).  A file that
// changed since it was read is merged with: what was read is the base, the
// document ours, the file on disk theirs.  A file on disk that was never
// read, whose read failed, or that now holds something Dirvane cannot read,
// is kept under a free backup name first (unless it holds the very bytes);
// a file that can be neither read nor kept is never replaced, nor one whose
// server did not answer when it was read (NoAnswer), nor a device (IsDevice).  On failure the file
// is as it was and Fault says why.
SettingsSave SaveSettingsFile(const std::string &path, const SettingsDocument &document, FilesAsRead &filesAsRead);

// The same for a caller that holds the file's lock already (LockFile on the
// path): one that read the file under the lock and changed it.
SettingsSave SaveLockedSettingsFile(const FileLock &lock, const std::string &path, const SettingsDocument &document,
                                    FilesAsRead &filesAsRead);

// Why a file operation on the file at the path failed, in a few words ("the
// disk is full"); a reason that concerns another file (its lock file) names
// it, and one of a lock held past the wait names its holder when known.
std::string FaultReason(FileFault fault, const std::string &path = {}, const std::string &lockHolder = {});

#endif
