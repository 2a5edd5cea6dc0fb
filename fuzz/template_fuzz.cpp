// The template reader on any bytes: it must never crash, overflow or hang,
// and every directory it gives must be one the creation can use.
#include "core/path/path_utils.h"
#include "core/template/dir_template.h"

#include <cstdint>
#include <cstdlib>

namespace {

bool Usable(const std::string &directory)
{
    constexpr std::string_view White = " \t\r\n";
    return !directory.empty() && directory.size() <= TemplateLineLimit && directory.front() != ';' &&
           White.find(directory.front()) == std::string_view::npos &&
           White.find(directory.back()) == std::string_view::npos && !IsAbsolutePath(directory.c_str());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const TemplateDocument read = ReadTemplateDocument(std::string_view(reinterpret_cast<const char *>(data), size));
    if (read.Failure && !read.Directories.empty())
        std::abort();
    for (const std::string &directory : read.Directories)
        if (!Usable(directory))
            std::abort();
    return 0;
}
