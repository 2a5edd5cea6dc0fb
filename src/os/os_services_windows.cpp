// The operating-system services on Windows.
#include "os/file_steps.h"

#include <io.h>
#include <windows.h>

#include <algorithm>
#include <climits>

namespace {

constexpr int ExistenceMode = 0;
constexpr std::size_t IoChunk = 1u << 20;

// Closes a file handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : Handle(handle) {}
    ~FileHandle()
    {
        if (Valid())
            CloseHandle(Handle);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    bool Valid() const { return Handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return Handle; }

private:
    HANDLE Handle;
};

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

// The path from its root: the system's replacement fails on a bare name,
// whose folder it cannot see.  The path as given when it cannot be had.
std::string FullPath(const char *path)
{
    const DWORD size = GetFullPathNameA(path, 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::string full(size, '\0');
    const DWORD length = GetFullPathNameA(path, size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return path;
    full.resize(length);
    return full;
}

} // namespace

bool PathExists(const char *path)
{
    return path && _access(path, ExistenceMode) == 0;
}

bool MakeDir(const char *path)
{
    return path && CreateDirectoryA(path, nullptr) != 0;
}

std::optional<std::string> EnvironmentValue(const char *name)
{
    if (!name || !*name)
        return std::nullopt;
    std::string value(64, '\0');
    for (;;) {
        SetLastError(ERROR_SUCCESS);
        const DWORD length = GetEnvironmentVariableA(name, value.data(), static_cast<DWORD>(value.size()));
        if (length == 0) {
            if (GetLastError() == ERROR_ENVVAR_NOT_FOUND)
                return std::nullopt;
            return std::string();
        }
        if (length < value.size()) {
            value.resize(length);
            return value;
        }
        value.resize(length);
    }
}

std::string EnvironmentBlock()
{
    char *block = GetEnvironmentStringsA();
    if (!block)
        return std::string(1, '\0');
    const char *end = block;
    while (*end)
        end += std::string_view(end).size() + 1;
    std::string copy(block, static_cast<std::size_t>(end - block) + 1);
    FreeEnvironmentStringsA(block);
    return copy;
}

std::string UpperCase(std::string text)
{
    if (!text.empty())
        CharUpperBuffA(text.data(), static_cast<DWORD>(text.size()));
    return text;
}

std::string Utf8FromSystemText(std::string text)
{
    if (text.empty() || text.size() > static_cast<std::size_t>(INT_MAX))
        return text;
    const int length = static_cast<int>(text.size());
    std::wstring wide(text.size(), L'\0');
    const int wideLength = MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), length);
    if (wideLength <= 0)
        return text;
    const int utf8Length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0)
        return text;
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wideLength, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}

std::optional<std::string> SystemTextFromUtf8(std::string_view utf8)
{
    if (utf8.empty())
        return std::string();
    if (utf8.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    const int length = static_cast<int>(utf8.size());
    const int wideLength = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, nullptr, 0);
    if (wideLength <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, utf8.data(), length, wide.data(), wideLength);
    BOOL usedDefault = FALSE;
    const int size = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, nullptr, 0, nullptr,
                                         &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), wideLength, text.data(), size, nullptr,
                        &usedDefault);
    if (usedDefault || Utf8FromSystemText(text) != utf8)
        return std::nullopt;
    return text;
}

std::optional<std::string> ReadWholeFile(const char *path)
{
    if (!path)
        return std::nullopt;
    const FileHandle file(CreateFileA(path, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr));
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
    const FileHandle file(InjectedReplaceFault == ReplaceFault::CreateTemporary
                              ? INVALID_HANDLE_VALUE
                              : CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                            FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.Valid())
        return ReplaceFault::CreateTemporary;
    if (InjectedReplaceFault == ReplaceFault::Write || !WriteAll(file.Get(), bytes) || !FlushFileBuffers(file.Get()))
        return ReplaceFault::Write;
    return ReplaceFault::None;
}

// An existing target is replaced by the system's replacement, which keeps
// its attributes and access rights; a new one is the written file moved.
bool PutInPlace(const std::string &written, const char *target)
{
    const DWORD attributes = GetFileAttributesA(target);
    if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY))
        return ReplaceFileA(FullPath(target).c_str(), FullPath(written.c_str()).c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
    return MoveFileExA(written.c_str(), target, MOVEFILE_WRITE_THROUGH) != 0;
}

void RemoveFile(const std::string &path)
{
    DeleteFileA(path.c_str());
}
