#include "support/scratch_dir.h"

#include <windows.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>

namespace {

// Distinguishes the directories of one process; the process id and the tick
// count distinguish processes.
std::atomic<unsigned> NextSerial{0};

std::string TempDirectory()
{
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof buffer, buffer);
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("scratch directory: no temp directory");
    return std::string(buffer, length);
}

}  // namespace

ScratchDir::ScratchDir()
{
    const std::string temp = TempDirectory();
    constexpr int Attempts = 100;
    for (int attempt = 0; attempt < Attempts; ++attempt) {
        const std::string candidate = temp + "dirvane-test-" + std::to_string(GetCurrentProcessId()) + "-" +
                                      std::to_string(GetTickCount()) + "-" + std::to_string(NextSerial++);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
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
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Inside(std::string_view relative) const
{
    return path_ + '\\' + std::string(relative);
}

bool ScratchDir::MakeFile(std::string_view relative) const
{
    return static_cast<bool>(std::ofstream(Inside(relative)));
}

bool ScratchDir::Write(std::string_view relative, std::string_view bytes) const
{
    std::ofstream file(Inside(relative), std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::optional<std::string> ScratchDir::Read(std::string_view relative) const
{
    std::ifstream file(Inside(relative), std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<std::string> ScratchDir::Entries() const
{
    std::vector<std::string> entries;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(path_, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        entries.push_back(it->path().lexically_relative(path_).make_preferred().string());
    std::sort(entries.begin(), entries.end());
    return entries;
}
