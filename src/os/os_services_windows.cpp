// The operating-system services on Windows: files and directories, through
// the wide calls on paths in the form system_path.h gives.
#include "os/file_handle.h"
#include "os/file_steps.h"
#include "os/system_path.h"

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
    return wide ? CreateFileW(wide->c_str(), access, sharing, nullptr, disposition, FILE_ATTRIBUTE_NORMAL, nullptr)
                : INVALID_HANDLE_VALUE;
}

} // namespace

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

bool MakeDir(const char *path)
{
    const std::optional<std::wstring> wide = SystemPath(path);
    return wide && CreateDirectoryW(wide->c_str(), nullptr) != 0;
}

std::optional<std::string> ReadWholeFile(const char *path)
{
    const FileHandle file(OpenFile(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, OPEN_EXISTING));
    LARGE_INTEGER size{};
    if (!file.Valid() || !GetFileSizeEx(file.Get(), &size) || size.QuadPart < 0 ||
        static_cast<unsigned long long>(size.QuadPart) >= std::string().max_size())
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size.QuadPart), '\0');
    std::size_t filled = 0;
    while (filled < bytes.size()) {
        const DWORD chunk = static_cast<DWORD>(std::min(bytes.size() - filled, IoChunk));
        DWORD read = 0;
        if (!ReadFile(file.Get(), bytes.data() + filled, chunk, &read, nullptr))
            return std::nullopt;
        if (read == 0)
            break;
        filled += read;
    }
    bytes.resize(filled);
    return bytes;
}

unsigned long CurrentProcessId()
{
    return GetCurrentProcessId();
}

ReplaceFault WriteNewFile(const std::string &path, std::string_view bytes)
{
    const FileHandle file(OpenFile(path.c_str(), GENERIC_WRITE, 0, CREATE_NEW));
    if (!file.Valid())
        return ReplaceFault::CreateTemporary;
    if (!WriteAll(file.Get(), bytes) || !FlushFileBuffers(file.Get()))
        return ReplaceFault::Write;
    return ReplaceFault::None;
}

// An existing target is replaced by the system's replacement, which keeps
// its attributes and access rights and needs full paths (it cannot see the
// folder of a bare name); a new one is the written file moved.
bool PutInPlace(const std::string &written, const char *target)
{
    const std::optional<DWORD> attributes = AttributesOf(target);
    if (attributes && !(*attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        const std::optional<std::wstring> replaced = FullSystemPath(target);
        const std::optional<std::wstring> replacement = FullSystemPath(written.c_str());
        return replaced && replacement &&
               ReplaceFileW(replaced->c_str(), replacement->c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS,
                            nullptr, nullptr) != 0;
    }
    const std::optional<std::wstring> from = SystemPath(written.c_str());
    const std::optional<std::wstring> to = SystemPath(target);
    return from && to && MoveFileExW(from->c_str(), to->c_str(), MOVEFILE_WRITE_THROUGH) != 0;
}

void RemoveFile(const std::string &path)
{
    if (const std::optional<std::wstring> wide = SystemPath(path.c_str()))
        DeleteFileW(wide->c_str());
}
