// Scratch directories on Windows, through the wide calls and the long form,
// which reach paths of any length and characters.
#include "support/scratch_dir.h"
#include "support/scratch_file_path.h"

#include "support/wide_text.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <stdexcept>

namespace {

// Distinguishes the directories of one process; the process id and the tick
// count distinguish processes.
std::atomic<unsigned> NextSerial{0};

std::string TempDirectory()
{
    wchar_t buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathW(MAX_PATH + 1, buffer);
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("scratch directory: no temp directory");
    return Utf8(std::wstring_view(buffer, length));
}

struct Found {
    std::string Name;
    bool Directory;
};

// What the folder holds (not "." and ".."), read through the long form, which
// reaches folders of any length.
std::vector<Found> FoundIn(const std::string &folder)
{
    std::vector<Found> found;
    WIN32_FIND_DATAW data{};
    const HANDLE search = FindFirstFileW((LongWide(folder) + L"\\*").c_str(), &data);
    if (search == INVALID_HANDLE_VALUE)
        return found;
    do {
        const std::wstring name = data.cFileName;
        if (name != L"." && name != L"..")
            found.push_back({Utf8(name), (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0});
    } while (FindNextFileW(search, &data));
    FindClose(search);
    return found;
}

// Removes the file, or the directory with everything below it.
void Remove(const std::string &path, bool directory)
{
    if (!directory) {
        DeleteFileW(LongWide(path).c_str());
        return;
    }
    for (const Found &inside : FoundIn(path))
        Remove(path + '\\' + inside.Name, inside.Directory);
    RemoveDirectoryW(LongWide(path).c_str());
}

// Adds the paths below the folder, relative to the scratch directory.
void AddEntries(const std::string &root, const std::string &relative, std::vector<std::string> &entries)
{
    for (const Found &inside : FoundIn(relative.empty() ? root : root + '\\' + relative)) {
        const std::string entry = relative.empty() ? inside.Name : relative + '\\' + inside.Name;
        entries.push_back(entry);
        if (inside.Directory)
            AddEntries(root, entry, entries);
    }
}

}  // namespace

std::filesystem::path ScratchFilePath(const std::string &utf8)
{
    return std::filesystem::path(Wide(utf8));
}

ScratchDir::ScratchDir()
{
    const std::string temp = TempDirectory();
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::string candidate = temp + "dirvane-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                      std::to_string(GetTickCount()) + "-" + std::to_string(NextSerial++);
        if (CreateDirectoryW(Wide(candidate).c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
        if (GetLastError() != ERROR_ALREADY_EXISTS)
            break;
    }
    throw std::runtime_error("scratch directory: cannot create one under " + temp);
}

ScratchDir::~ScratchDir()
{
    Remove(path_, true);
}

std::string ScratchDir::Inside(std::string_view relative) const
{
    return path_ + '\\' + std::string(relative);
}

std::vector<std::string> ScratchDir::Entries() const
{
    std::vector<std::string> entries;
    AddEntries(path_, "", entries);
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool ScratchDir::MakeSparseFile(std::string_view relative, std::uint64_t size) const
{
    const HANDLE file = CreateFileW(LongWide(Inside(relative)).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    LARGE_INTEGER end{};
    end.QuadPart = static_cast<LONGLONG>(size);
    const bool made = SetFilePointerEx(file, end, nullptr, FILE_BEGIN) && SetEndOfFile(file);
    return CloseHandle(file) && made;
}
