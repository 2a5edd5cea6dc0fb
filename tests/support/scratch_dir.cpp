// The files inside a scratch directory, through the standard streams, on
// every system.
#include "support/scratch_dir.h"
#include "support/scratch_file_path.h"

#include <fstream>
#include <iterator>
#include <system_error>

std::string ScratchDir::MakeDir(std::string_view relative) const
{
    const std::string path = Inside(relative);
    std::error_code error; // a directory that cannot be made shows when the test uses it
    std::filesystem::create_directories(ScratchFilePath(path), error);
    return path;
}

bool ScratchDir::MakeFile(std::string_view relative) const
{
    return static_cast<bool>(std::ofstream(ScratchFilePath(Inside(relative))));
}

bool ScratchDir::Write(std::string_view relative, std::string_view bytes) const
{
    std::ofstream file(ScratchFilePath(Inside(relative)), std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

std::optional<std::string> ScratchDir::Read(std::string_view relative) const
{
    std::ifstream file(ScratchFilePath(Inside(relative)), std::ios::binary);
    if (!file)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
