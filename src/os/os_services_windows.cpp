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

// Why a target that the system does not find must not be replaced all the
// same: a symbolic link that leads nowhere holds its name.  Windows gives a
// link its own attributes; Wine takes a link to nothing for nothing at all,
// but a new file cannot be made under its name (the one made here to find
// out goes again at once).
FileFault BrokenLinkAt(const std::wstring &path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    if (attributes != INVALID_FILE_ATTRIBUTES) {
        if (!(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
            return FileFault::None;
        const FileHandle file(CreateFileW(path.c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                          nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
        if (file.Valid())
            return FileFault::None;
        return GetLastError() == ERROR_CANT_RESOLVE_FILENAME ? FileFault::LinkLoop : FileFault::LinkTargetMissing;
    }
    const DWORD error = GetLastError();
    if (error == ERROR_CANT_RESOLVE_FILENAME)
        return FileFault::LinkLoop;
    if (error != ERROR_FILE_NOT_FOUND)
        return FileFault::None;
    const FileHandle probe(CreateFileW(path.c_str(), DELETE, 0, nullptr, CREATE_NEW,
                                       FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
    const DWORD made = probe.Valid() ? ERROR_SUCCESS : GetLastError();
    return made == ERROR_FILE_EXISTS || made == ERROR_ALREADY_EXISTS ? FileFault::LinkTargetMissing : FileFault::None;
}

// Whether another program has the file open in a way that keeps it from
// being replaced (without sharing its deletion), whatever else it shares: the
// system refuses a replacement of such a file as access denied.
bool HeldOpenByAnother(const std::wstring &path)
{
    const FileHandle probe(CreateFileW(path.c_str(), DELETE, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                       nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    return !probe.Valid() && GetLastError() == ERROR_SHARING_VIOLATION;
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

PathKind KindOfPath(const char *path)
{
    const std::optional<DWORD> attributes = AttributesOf(path);
    if (!attributes)
        return PathKind::Nothing;
    return (*attributes & FILE_ATTRIBUTE_DIRECTORY) ? PathKind::Directory : PathKind::OtherThanDirectory;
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

BoundedFileRead ReadWholeFileUpTo(const char *path, std::uint64_t byteLimit)
{
    BoundedFileRead file;
    const FileHandle handle(OpenForReading(path, file.Fault));
    if (!handle.Valid())
        return file;
    LARGE_INTEGER size{};
    if (!GetFileSizeEx(handle.Get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) >= std::string().max_size()) {
        file.Fault = FileFault::Other;
        return file;
    }
    // The size from the open file: a larger file is not read at all.
    if (static_cast<std::uint64_t>(size.QuadPart) > byteLimit) {
        file.TooLargeSize = static_cast<std::uint64_t>(size.QuadPart);
        return file;
    }
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - filled, IoChunk));
        DWORD read = 0;
        if (!ReadFile(handle.Get(), bytes.data() + filled, chunk, &read, nullptr)) {
            file.Fault = FaultOfError(GetLastError());
            return file;
        }
        if (read == 0)
            break;
        filled += read;
    }
    bytes.resize(filled);
    file.Fault = FileFault::None;
    file.Bytes = std::move(bytes);
    return file;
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
    if (!attributes || (*attributes & FILE_ATTRIBUTE_REPARSE_POINT)) {
        fault = BrokenLinkAt(*to);
        if (fault != FileFault::None)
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
    if (existed && fault == FileFault::AccessDenied && HeldOpenByAnother(*to))
        fault = FileFault::SharingViolation;
    return fault == FileFault::None;
}

std::wstring FinalPathOf(HANDLE handle)
{
    std::wstring path(32768, L'\0');
    const DWORD length =
        GetFinalPathNameByHandleW(handle, path.data(), static_cast<DWORD>(path.size()), VOLUME_NAME_DOS);
    if (length == 0 || length >= path.size())
        return {};
    path.resize(length);
    return OrdinaryForm(std::move(path));
}

std::string FileItself(const char *path)
{
    const std::optional<DWORD> attributes = AttributesOf(path);
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!attributes || (*attributes & FILE_ATTRIBUTE_DIRECTORY) || !wide)
        return path ? path : "";
    const FileHandle file(CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    const std::wstring final = file.Valid() ? FinalPathOf(file.Get()) : std::wstring();
    return final.empty() ? path : Utf8FromWide(final);
}

void RemoveFile(const std::string &path)
{
    if (const std::optional<std::wstring> wide = SystemPath(path.c_str()))
        DeleteFileW(wide->c_str());
}

std::optional<std::string> FullPath(const char *path)
{
    const std::optional<std::wstring> wide = path ? WideFromUtf8(path) : std::nullopt;
    const std::optional<std::wstring> full = wide && !wide->empty() ? FullPathOf(*wide) : std::nullopt;
    if (!full)
        return std::nullopt;
    return Utf8FromWide(OrdinaryForm(*full));
}

std::string FileKey(const char *path)
{
    const std::optional<std::wstring> wide = SystemPath(path);
    if (!wide)
        return std::string("path ") + (path ? path : "");
    const FileHandle file(CreateFileW(wide->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    BY_HANDLE_FILE_INFORMATION information{};
    if (file.Valid() && GetFileType(file.Get()) == FILE_TYPE_DISK &&
        GetFileInformationByHandle(file.Get(), &information)) {
        const std::uint64_t index = (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) |
                                    information.nFileIndexLow;
        return "file " + std::to_string(information.dwVolumeSerialNumber) + ":" + std::to_string(index);
    }
    const std::optional<std::wstring> full = FullPathOf(*wide);
    return "path " + UpperCase(full ? Utf8FromWide(OrdinaryForm(*full)) : std::string(path));
}
