// A file's lock on Windows: the lock file opened with no sharing at all, so
// that every other opener, on this machine or another that shares the
// folder, is refused until it is closed; it is deleted when closed, and the
// system closes it when its holder dies.
#include "os/file_handle.h"
#include "os/file_steps.h"
#include "os/retry.h"
#include "os/system_path.h"

namespace {

// A lock file being deleted by its last holder refuses access for a moment.
bool Busy(FileFault fault, const std::wstring &lockPath)
{
    return fault == FileFault::SharingViolation ||
           (fault == FileFault::AccessDenied && GetFileAttributesW(lockPath.c_str()) != INVALID_FILE_ATTRIBUTES);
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
    HANDLE opened = INVALID_HANDLE_VALUE;
    why = TryForAWhile(
        LockWaitMilliseconds,
        [&] {
            opened = CreateFileW(wide->c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_ALWAYS,
                                 FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
            return opened != INVALID_HANDLE_VALUE ? FileFault::None : FaultOfError(GetLastError());
        },
        [&](FileFault failure) { return Busy(failure, *wide); });
    if (opened == INVALID_HANDLE_VALUE) {
        if (Busy(why, *wide))
            why = FileFault::LockTimeout;
        return {};
    }
    return FileLock(reinterpret_cast<std::intptr_t>(opened), lockPath);
}

void FileLock::Release() noexcept
{
    if (Held())
        CloseHandle(reinterpret_cast<HANDLE>(Handle));
    Handle = NoHandle;
}
