// Scratch directories on POSIX systems, for the native build: made with
// mkdtemp under the temp directory, read and removed through std::filesystem.
#include "support/scratch_dir.h"
#include "support/scratch_file_path.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

namespace fs = std::filesystem;

std::filesystem::path ScratchFilePath(const std::string &utf8)
{
    return fs::path(utf8);
}

ScratchDir::ScratchDir()
{
    std::error_code error;
    const fs::path temp = fs::temp_directory_path(error);
    std::string pattern = (error ? fs::path("/tmp") : temp) / "dirvane-test-XXXXXX";
    // mkdtemp overwrites the six X's in place, so afterwards the pattern holds the name of the
    // directory it made.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("scratch directory: cannot create " + pattern);
    path_ = pattern;
}

ScratchDir::~ScratchDir()
{
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

std::string ScratchDir::Inside(std::string_view relative) const
{
    std::string inside = path_ + '/' + std::string(relative);
    // Starts after path_, so a backslash in the temp directory's own name stays as it is.
    std::replace(inside.begin() + static_cast<std::ptrdiff_t>(path_.size()), inside.end(), '\\', '/');
    return inside;
}

std::vector<std::string> ScratchDir::Entries() const
{
    std::vector<std::string> entries;
    for (const fs::directory_entry &entry : fs::recursive_directory_iterator(path_)) {
        std::string relative = fs::relative(entry.path(), path_).string();
        std::replace(relative.begin(), relative.end(), '/', '\\');
        entries.push_back(relative);
    }
    // Sorted only after the separators are changed, since a backslash sorts after capitals and a
    // slash before them: "aB" comes before "a\c" here.
    std::sort(entries.begin(), entries.end());
    return entries;
}

bool ScratchDir::MakeSparseFile(std::string_view relative, std::uint64_t size) const
{
    if (!MakeFile(relative))
        return false;
    std::error_code error;
    // resize_file needs an existing file, hence MakeFile first; growing it from empty writes no
    // data.
    fs::resize_file(Inside(relative), size, error);
    return !error;
}
