// A file's lock on Windows: the lock file opened with no sharing at all, so
// that every other opener, on this machine or another that shares the
// folder, is refused until it is closed; it is deleted when closed, and the
// system closes it when its holder dies.
//
// The lock file is only ever the plain file of its own name: whatever else
// stands in its place (a symbolic link, a folder, a device) is refused at
// once and left as it is, since deleting the lock on closing would delete
// what a link points to.
#include "os/file_handle.h"
#include "os/file_steps.h"
#include "os/retry.h"
#include "os/system_path.h"

namespace {

// A lock file being deleted by its last holder refuses access for a moment.
bool Busy(FileFault fault, const std::wstring &lockPath)
{
    const DWORD attributes = GetFileAttributesW(lockPath.c_str());
    return fault == FileFault::SharingViolation ||
           (fault == FileFault::AccessDenied && attributes != INVALID_FILE_ATTRIBUTES &&
            !(attributes & FILE_ATTRIBUTE_DIRECTORY));
}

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

constexpr DWORD LockAccess = GENERIC_READ | GENERIC_WRITE | DELETE;
// A link in the lock's place is opened itself, not what it points to, where
// the system can (on Windows; Wine follows it, which the final path shows).
constexpr DWORD LockFlags = FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_OPEN_REPARSE_POINT;

// How often a name is found to be there (it cannot be made) yet to open as
// nothing before it counts as a link that leads nowhere: once may be another
// holder's lock going just between the two looks, never three times running.
constexpr int LooksAtAnEmptyName = 3;

// One try at the lock: the lock file opened, or created when it is not there.
FileFault TryToLock(const std::wstring &lockPath, HANDLE &locked)
{
    HANDLE opened = INVALID_HANDLE_VALUE;
    DWORD error = ERROR_SUCCESS;
    for (int look = 0; look < LooksAtAnEmptyName; ++look) {
        opened = CreateFileW(lockPath.c_str(), LockAccess, 0, nullptr, OPEN_EXISTING, LockFlags, nullptr);
        error = opened == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (error != ERROR_FILE_NOT_FOUND)
            break;
        opened = CreateFileW(lockPath.c_str(), LockAccess, 0, nullptr, CREATE_NEW, LockFlags, nullptr);
        error = opened == INVALID_HANDLE_VALUE ? GetLastError() : ERROR_SUCCESS;
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS)
            break;
    }
    if (error == ERROR_FILE_EXISTS || error == ERROR_ALREADY_EXISTS)
        return FileFault::LockIsLink;
    if (error == ERROR_CANT_RESOLVE_FILENAME)
        return FileFault::LockIsLink; // a loop of links
    if (error == ERROR_ACCESS_DENIED) {
        const DWORD attributes = GetFileAttributesW(lockPath.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return FileFault::LockIsFolder;
    }
    if (opened == INVALID_HANDLE_VALUE)
        return FaultOfError(error);
    FileHandle file(opened);
    if (const FileFault refused = NotAPlainFile(file.Get(), lockPath); refused != FileFault::None)
        return refused;
    // Deleted when closed, by its holder or by the system when the holder dies.
    FILE_DISPOSITION_INFO deleteOnClose{TRUE};
    if (!SetFileInformationByHandle(file.Get(), FileDispositionInfo, &deleteOnClose, sizeof deleteOnClose))
        return FaultOfError(GetLastError());
    locked = file.Release();
    return FileFault::None;
}

} // namespace

FileLock LockFile(const char *path, FileFault *fault)
{
    FileFault ignored = FileFault::None;
    FileFault &why = fault ? *fault : ignored;
    const std::string lockPath = LockPathOf(path);
    const std::optional<std::wstring> wide = path && *path ? SystemPath(lockPath.c_str()) : std::nullopt;
    if (!wide) {
        why = FileFault::NotFound;
        return {};
    }
    HANDLE locked = INVALID_HANDLE_VALUE;
    why = TryForAWhile(
        LockWaitMilliseconds, [&] { return TryToLock(*wide, locked); },
        [&](FileFault failure) { return Busy(failure, *wide); });
    if (locked == INVALID_HANDLE_VALUE) {
        if (Busy(why, *wide))
            why = FileFault::LockTimeout;
        return {};
    }
    return FileLock(reinterpret_cast<std::intptr_t>(locked), lockPath);
}

void FileLock::Release() noexcept
{
    if (Held())
        CloseHandle(reinterpret_cast<HANDLE>(Handle));
    Handle = NoHandle;
}
