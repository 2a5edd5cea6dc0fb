// Taking a file's lock on Windows.  The lock file is made only where none is
// (CREATE_NEW, which every file server carries out in one step, also between
// machines); it is deleted when its holder closes it, by the system when the
// holder dies.  A lock file already there is read for its record: a holder
// that is gone (a process of this machine that no longer runs, or a record
// left the same for StaleLockMilliseconds, as a dead machine leaves it) has
// its lock taken over, by one taker at a time (TakeOver).  The lock is also
// opened without sharing its deletion, so that on one machine or a Windows
// file server no rename can take a live holder's lock away.
//
// The lock file is only ever the plain file of its own name: whatever else
// stands in its place (a symbolic link, a folder, a device) is refused at
// once and left as it is.
#include "os/file_handle.h"
#include "os/file_steps.h"
#include "os/held_lock.h"
#include "os/lock_holder.h"
#include "os/lock_watch.h"
#include "os/system_path.h"
#include "os/wide_text.h"

#include <algorithm>
#include <thread>

namespace {

using Clock = std::chrono::steady_clock;

bool SameText(const std::wstring &a, const std::wstring &b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE) ==
           CSTR_EQUAL;
}

// Whether the open file is the lock file of its own name in its folder,
// rather than what a link in its place points to.
bool IsTheNamedFile(HANDLE opened, const std::wstring &lockPath)
{
    const std::size_t slash = lockPath.find_last_of(L"\\/");
    if (slash == std::wstring::npos)
        return false;
    const FileHandle folder(CreateFileW(lockPath.substr(0, slash + 1).c_str(), 0,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!folder.Valid())
        return false;
    std::wstring expected = FinalPathOf(folder.Get());
    if (expected.empty())
        return false;
    if (expected.back() != L'\\')
        expected.push_back(L'\\');
    expected += lockPath.substr(slash + 1);
    return SameText(FinalPathOf(opened), expected);
}

// What stands in the lock file's place, when it is not a plain file of its
// own: a link, a folder or a device.  None for a plain file.
FileFault NotAPlainFile(HANDLE opened, const std::wstring &lockPath)
{
    if (GetFileType(opened) != FILE_TYPE_DISK)
        return FileFault::LockIsDevice;
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(opened, &information))
        return FaultOfError(GetLastError());
    if (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
        return FileFault::LockIsFolder;
    if ((information.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) || !IsTheNamedFile(opened, lockPath))
        return FileFault::LockIsLink;
    return FileFault::None;
}

// A link in the lock's place is opened itself, not what it points to, where
// the system can (on Windows; Wine follows it, which the final path shows).
constexpr DWORD LockFlags = FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT;

// What stands at the lock's name when the lock could not be made.
enum class Found {
    Nothing,    // gone meanwhile: try again at once
    Unreadable, // a lock whose record cannot be read now (being deleted, or held without sharing)
    Record,     // a lock file, whose bytes were read
    Refused,    // something that is no lock file, or a failure to report
};

struct Look {
    Found What = Found::Nothing;
    std::string Bytes;
    FileFault Fault = FileFault::None;
};

// The most a record of any holder can be: more is no record.
constexpr DWORD RecordByteLimit = 4096;

// Reads what stands at the lock's name, without following a link.
Look LookAtTheLock(const std::wstring &lockPath)
{
    const FileHandle opened(CreateFileW(lockPath.c_str(), GENERIC_READ,
                                        FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_OPEN_REPARSE_POINT, nullptr));
    if (!opened.Valid()) {
        const DWORD error = GetLastError();
        if (error == ERROR_FILE_NOT_FOUND)
            return {Found::Nothing, {}, FileFault::None};
        if (error == ERROR_CANT_RESOLVE_FILENAME)
            return {Found::Refused, {}, FileFault::LockIsLink}; // a loop of links
        const DWORD attributes = GetFileAttributesW(lockPath.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return {Found::Refused, {}, FileFault::LockIsFolder};
        if (error == ERROR_SHARING_VIOLATION || error == ERROR_ACCESS_DENIED)
            return {Found::Unreadable, {}, FileFault::None};
        return {Found::Refused, {}, FaultOfError(error)};
    }
    switch (const FileFault refused = NotAPlainFile(opened.Get(), lockPath)) {
    case FileFault::None:
        break;
    case FileFault::LockIsDevice:
    case FileFault::LockIsFolder:
        return {Found::Refused, {}, refused};
    case FileFault::LockIsLink:
        // A lock deleted while looked at has no final path of its own.
        if (GetFileAttributesW(lockPath.c_str()) == INVALID_FILE_ATTRIBUTES)
            return {Found::Nothing, {}, FileFault::None};
        return {Found::Refused, {}, refused};
    default:
        // The system will not say more of a lock its holder deleted (on
        // another machine) while it was looked at.
        return {Found::Unreadable, {}, FileFault::None};
    }
    std::string bytes(RecordByteLimit, '\0');
    DWORD read = 0;
    if (!ReadFile(opened.Get(), bytes.data(), RecordByteLimit, &read, nullptr))
        return {Found::Unreadable, {}, FileFault::None};
    bytes.resize(read);
    return {Found::Record, std::move(bytes), FileFault::None};
}

// How often a name is found to be there (the lock cannot be made) yet to open
// as nothing before it counts as a link that leads nowhere: once may be
// another holder's lock going just between the two looks, never this often.
constexpr int LooksAtAnEmptyName = 20;

// One try at making the lock; a refusal, or a look at the lock already there.
struct Attempt {
    HANDLE Made = INVALID_HANDLE_VALUE;
    Look There;
};

Attempt TryToMake(const std::wstring &lockPath)
{
    for (int look = 0; look < LooksAtAnEmptyName; ++look) {
        // Its deletion is not shared: no rename takes it from a live holder
        // where sharing holds; readers may read its record.
        const HANDLE made = CreateFileW(lockPath.c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, FILE_SHARE_READ,
                                        nullptr, CREATE_NEW, LockFlags | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
        if (made != INVALID_HANDLE_VALUE) {
            FileHandle file(made);
            if (const FileFault refused = NotAPlainFile(file.Get(), lockPath); refused != FileFault::None)
                return {INVALID_HANDLE_VALUE, {Found::Refused, {}, refused}};
            return {file.Release(), {}};
        }
        const DWORD error = GetLastError();
        if (error == ERROR_CANT_RESOLVE_FILENAME)
            return {INVALID_HANDLE_VALUE, {Found::Refused, {}, FileFault::LockIsLink}};
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS && error != ERROR_ACCESS_DENIED)
            return {INVALID_HANDLE_VALUE, {Found::Refused, {}, FaultOfError(error)}};
        Look there = LookAtTheLock(lockPath);
        if (there.What != Found::Nothing)
            return {INVALID_HANDLE_VALUE, std::move(there)};
    }
    return {INVALID_HANDLE_VALUE, {Found::Refused, {}, FileFault::LockIsLink}}; // a name that opens as nothing
}

// Takes a stale lock out of the way, one taker at a time.  Renaming and
// deleting go by name, and on some systems (Wine) a rename moves whatever
// is at the name when it happens, not the file the taker looked at: two
// takers of one stale lock would move each other's new lock aside.  So the
// taker first makes FILE.lock.takeover (only where none is), reads the lock
// again, and only if it is still the stale one (which no one else removes
// meanwhile, and which cannot go by itself) renames it to a name of its own,
// freeing the name at once, and deletes it.
void TakeOver(const std::wstring &lockPath, const std::string &filePath, const std::string &staleBytes)
{
    const std::wstring takingOver = lockPath + L".takeover";
    const FileHandle taking(CreateFileW(takingOver.c_str(), GENERIC_WRITE | DELETE, FILE_SHARE_READ | FILE_SHARE_DELETE,
                                        nullptr, CREATE_NEW,
                                        FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT | FILE_FLAG_DELETE_ON_CLOSE,
                                        nullptr));
    if (!taking.Valid()) {
        const DWORD error = GetLastError();
        if ((error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS) &&
            LockWatch::TakingOverIsStale(Utf8FromWide(takingOver)))
            DeleteFileW(takingOver.c_str());
        return;
    }
    const Look again = LookAtTheLock(lockPath);
    if (again.What != Found::Record || again.Bytes != staleBytes)
        return;
    const std::optional<std::wstring> aside = SystemPath(TemporaryNameFor(filePath).c_str());
    if (aside && MoveFileExW(lockPath.c_str(), aside->c_str(), 0))
        DeleteFileW(aside->c_str());
}

// Removes the temporary files beside the file that saves which crashed left:
// with the lock held, no other save of the file is writing one.
void RemoveLeftTemporaries(const std::string &filePath)
{
    const std::optional<std::wstring> wide = SystemPath(filePath.c_str());
    if (!wide)
        return;
    const std::size_t slash = wide->find_last_of(L"\\/");
    const std::wstring folder = wide->substr(0, slash + 1);
    const std::string fileName = Utf8FromWide(wide->substr(slash + 1));
    WIN32_FIND_DATAW found{};
    const HANDLE search = FindFirstFileExW((*wide + L".~dirvane-*.tmp").c_str(), FindExInfoBasic, &found,
                                           FindExSearchNameMatch, nullptr, 0);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) &&
            IsTemporaryNameOf(Utf8FromWide(found.cFileName), fileName))
            DeleteFileW((folder + found.cFileName).c_str());
    } while (FindNextFileW(search, &found));
    FindClose(search);
}

// Pauses between looks at a lock that others hold.  Layout, where a user
// waits, looks every few milliseconds, so that it comes first when the lock
// changes hands among pipelines, which look less and less often, up to ten
// times a second, while one holder keeps it.
constexpr unsigned FirstPause = 5;

unsigned NextPause(unsigned pause, LockPatience patience)
{
    return patience == LockPatience::Bounded ? FirstPause : std::min(pause * 2, 100u);
}

} // namespace

FileLock LockFile(const char *path, FileFault *fault, LockPatience patience, std::string *holder)
{
    FileFault ignoredFault = FileFault::None;
    std::string ignoredHolder;
    FileFault &why = fault ? *fault : ignoredFault;
    std::string &heldBy = holder ? *holder : ignoredHolder;
    why = FileFault::None;
    heldBy.clear();
    const std::string filePath = path && *path ? FileItself(path) : std::string();
    const std::string lockPath = LockPathOf(path);
    const std::optional<std::wstring> wide = filePath.empty() ? std::nullopt : SystemPath(lockPath.c_str());
    if (!wide) {
        why = FileFault::NotFound;
        return {};
    }
    const Clock::time_point start = Clock::now();
    LockWatch watch(lockPath);
    for (unsigned pause = FirstPause;; pause = NextPause(pause, patience)) {
        Attempt attempt = TryToMake(*wide);
        if (attempt.Made != INVALID_HANDLE_VALUE) {
            std::unique_ptr<FileLock::Hold> held = HoldLockFile(attempt.Made, NewRecordOfThisProcess(), why);
            if (!held)
                return {};
            watch.Forget();
            heldBy.clear();
            RemoveLeftTemporaries(filePath);
            return FileLock(std::move(held));
        }
        if (attempt.There.What == Found::Refused) {
            why = attempt.There.Fault;
            return {};
        }
        const LockWatch::Sight sight = watch.See(attempt.There.What == Found::Record
                                                     ? std::optional<std::string>(attempt.There.Bytes)
                                                     : std::nullopt);
        if (sight.Gone) {
            TakeOver(*wide, filePath, attempt.There.Bytes);
            pause = FirstPause;
            continue;
        }
        heldBy = sight.Holder;
        const bool waitedEnough = patience == LockPatience::Bounded
                                      ? Clock::now() - start >= std::chrono::milliseconds(LockWaitMilliseconds)
                                      : sight.HeldFor >= std::chrono::milliseconds(HolderWaitMilliseconds);
        if (waitedEnough) {
            why = patience == LockPatience::Bounded ? FileFault::LockTimeout : FileFault::LockHeldTooLong;
            return {};
        }
        if (sight.NewHolder)
            pause = FirstPause;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
}
