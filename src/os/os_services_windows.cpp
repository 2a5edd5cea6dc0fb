// The operating-system services on Windows: files and directories, through
// the wide calls on paths in the form system_path.h gives.
#include "os/file_handle.h"
#include "os/file_steps.h"
#include "os/retry.h"
#include "os/system_path.h"
#include "os/wide_text.h"

#include <algorithm>

namespace {

// The attributes of the file or directory; none when it is not there.
std::optional<DWORD> AttributesOf(const char *path)
{
    const std::optional<std::wstring> wide = SystemPath(path);
    const DWORD attributes = wide ? GetFileAttributesW(wide->c_str()) : INVALID_FILE_ATTRIBUTES;
    return attributes == INVALID_FILE_ATTRIBUTES ? std::nullopt : std::optional<DWORD>(attributes);
}

HANDLE OpenFile(const char *path, DWORD access, DWORD sharing, DWORD disposition)
{
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide) {
        SetLastError(ERROR_INVALID_NAME);
        return INVALID_HANDLE_VALUE;
    }
    return CreateFileW(wide->c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
}

bool Passing(FileFault fault)
{
    return fault == FileFault::SharingViolation;
}

// Opens the file for reading, trying again while another program has it
// open; readers let a replacement take the file's place meanwhile.
HANDLE OpenForReading(const char *path, FileFault &fault)
{
    HANDLE opened = INVALID_HANDLE_VALUE;
    fault = TryForAWhile(
        SharingRetryMilliseconds,
        [&] {
            opened = OpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              OPEN_EXISTING);
            return opened != INVALID_HANDLE_VALUE ? FileFault::None : FaultOfError(GetLastError());
        },
        Passing);
    return opened;
}

// The attributes a replacement takes over from the file it replaces.
constexpr DWORD KeptAttributes =
    FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE | FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

} // namespace

FileFault FaultOfError(DWORD error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return FileFault::None;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
    case ERROR_DIRECTORY:
        return FileFault::NotFound;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return FileFault::AccessDenied;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return FileFault::SharingViolation;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return FileFault::DiskFull;
    default:
        return FileFault::Other;
    }
}

bool WriteAll(HANDLE file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size(), IoChunk));
        DWORD written = 0;
        if (!WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0)
            return false;
        bytes.remove_prefix(written);
    }
    return true;
}

bool PathExists(const char *path)
{
    return AttributesOf(path).has_value();
}

bool DirectoryExists(const char *path)
{
    const std::optional<DWORD> attributes = AttributesOf(path);
    return attributes && (*attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::optional<std::uint64_t> FileSize(const char *path)
{
    const std::optional<std::wstring> wide = SystemPath(path);
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!wide || !GetFileAttributesExW(wide->c_str(), GetFileExInfoStandard, &data) ||
        (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0)
        return std::nullopt;
    return (static_cast<std::uint64_t>(data.nFileSizeHigh) << 32) | data.nFileSizeLow;
}

bool MakeDir(const char *path)
{
    const std::optional<std::wstring> wide = SystemPath(path);
    return wide && CreateDirectoryW(wide->c_str(), nullptr) != 0;
}

std::optional<std::string> ReadWholeFile(const char *path, FileFault *fault)
{
    FileFault ignored = FileFault::None;
    FileFault &why = fault ? *fault : ignored;
    const FileHandle file(OpenForReading(path, why));
    if (!file.Valid())
        return std::nullopt;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) >= std::string().max_size()) {
        why = FileFault::Other;
        return std::nullopt;
    }
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - filled, IoChunk));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + filled, chunk, &read, nullptr)) {
            why = FaultOfError(GetLastError());
            return std::nullopt;
        }
        if (read == 0)
            break;
        filled += read;
    }
    bytes.resize(filled);
    why = FileFault::None;
    return bytes;
}

unsigned long CurrentProcessId()
{
    return GetCurrentProcessId();
}

ReplaceFault WriteNewFile(const std::string &path, std::string_view bytes, FileFault &fault)
{
    const FileHandle file(OpenFile(path.c_str(), GENERIC_WRITE, 0, CREATE_NEW));
    if (!file.Valid()) {
        fault = FaultOfError(GetLastError());
        return ReplaceFault::CreateTemporary;
    }
    if (!WriteAll(file.Get(), bytes) || !FlushFileBuffers(file.Get())) {
        fault = FaultOfError(GetLastError());
        return ReplaceFault::Write;
    }
    return ReplaceFault::None;
}

// The written file is renamed over the target, which a reader sees in one
// step (the system's own replacement call moves the target away first, so
// for a moment there is none).  A target another program has open refuses
// the rename, as access denied or a sharing violation, for a moment.
bool PutInPlace(const std::string &written, const char *target, FileFault &fault)
{
    const std::optional<DWORD> attributes = AttributesOf(target);
    if (attributes && (*attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_READONLY))) {
        fault = FileFault::AccessDenied;
        return false;
    }
    const std::optional<std::wstring> from = SystemPath(written.c_str());
    const std::optional<std::wstring> to = SystemPath(target);
    if (!from || !to) {
        fault = FileFault::NotFound;
        return false;
    }
    if (attributes && (*attributes & KeptAttributes))
        SetFileAttributesW(from->c_str(), *attributes & KeptAttributes);
    const bool existed = attributes.has_value();
    fault = TryForAWhile(
        SharingRetryMilliseconds,
        [&] {
            const DWORD flags = MOVEFILE_WRITE_THROUGH | (existed ? MOVEFILE_REPLACE_EXISTING : 0);
            return MoveFileExW(from->c_str(), to->c_str(), flags) ? FileFault::None : FaultOfError(GetLastError());
        },
        [&](FileFault failure) { return failure == FileFault::SharingViolation || (existed && failure == FileFault::AccessDenied); });
    return fault == FileFault::None;
}

std::string FileItself(const char *path)
{
    const std::optional<DWORD> attributes = AttributesOf(path);
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!attributes || (*attributes & FILE_ATTRIBUTE_DIRECTORY) || !wide)
        return path ? path : "";
    const FileHandle file(CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    std::wstring final(32768, L'\0');
    const DWORD length = file.Valid() ? GetFinalPathNameByHandleW(file.Get(), final.data(),
                                                                   static_cast<DWORD>(final.size()), VOLUME_NAME_DOS)
                                      : 0;
    if (length == 0 || length >= final.size())
        return path;
    final.resize(length);
    return Utf8FromWide(final);
}

void RemoveFile(const std::string &path)
{
    if (const std::optional<std::wstring> wide = SystemPath(path.c_str()))
        DeleteFileW(wide->c_str());
}
