// The template reader on any bytes: it must never crash, overflow or hang,
// every directory it gives must be one the creation can use, and a template
// refused for a line names a line of the file.
#include "core/path/path_kinds.h"
#include "core/path/path_utils.h"
#include "core/template/dir_template.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

constexpr std::string_view White = " \t\r\n";

// A line as the reader keeps it: trimmed, not empty, not a comment.
bool Kept(const std::string &line)
{
    return !line.empty() && line.size() <= TemplateLineLimit && line.front() != ';' &&
           White.find(line.front()) == std::string_view::npos && White.find(line.back()) == std::string_view::npos;
}

// Joined onto a root as the creation joins it, and resolved as a path is,
// the directory stays below the root and no part of it names a device.
bool StaysBelowRoot(const std::string &directory)
{
    constexpr std::string_view Root = "C:\\Root";
    std::vector<char> joined(Root.size() + directory.size() + 2, '\0');
    std::copy(Root.begin(), Root.end(), joined.begin());
    if (!JoinPath(joined, directory.c_str()))
        return false;
    std::string path(joined.data());
    std::replace(path.begin(), path.end(), '\\', '/');
    for (const std::filesystem::path &part : std::filesystem::path(path))
        if (IsDeviceName(part.string()))
            return false;
    return (std::filesystem::path(path).lexically_normal().string() + "/").starts_with("C:/Root/");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const TemplateDocument read = ReadTemplateDocument(bytes);
    if (read.Failure && !read.Directories.empty())
        std::abort();
    for (const std::string &directory : read.Directories)
        if (!Kept(directory) || IsAbsolutePath(directory.c_str()) || !StaysBelowRoot(directory))
            std::abort();
    const bool lineFailure = read.Failure == TemplateReadFailure::AbsolutePath ||
                             read.Failure == TemplateReadFailure::DeviceName ||
                             read.Failure == TemplateReadFailure::OutsideRoot;
    if (lineFailure != read.FailedLine.has_value())
        std::abort();
    const std::size_t lines = 1 + static_cast<std::size_t>(std::count_if(bytes.begin(), bytes.end(), [](char c) {
                                  return c == '\r' || c == '\n';
                              }));
    if (read.FailedLine && (read.FailedLine->Number < 2 || read.FailedLine->Number > lines ||
                            !Kept(read.FailedLine->Text) || bytes.find(read.FailedLine->Text) == std::string_view::npos))
        std::abort();
    return 0;
}
