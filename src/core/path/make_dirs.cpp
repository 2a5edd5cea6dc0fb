// A directory tree made level by level through the system's existence test
// and directory creation.
#include "core/path/path_text.h"
#include "core/path/path_utils.h"

#include "os/os_services.h"

#include <string>

bool MakeDirs(std::span<char> path)
{
    if (!EnsureTrailingBackslash(path))
        return false;
    const std::string target(path.data());

    // The root must exist already; the scan for directories starts after it.
    std::string root = path_text::RootOf(target);
    if (!root.empty()) {
        root.pop_back();
        if (!PathExists(root.c_str()))
            return false;
    }

    const char *scan = target.c_str() + path_text::RootLength(target);
    while (const char *next = NextPathPart(scan)) {
        const std::string directory(target.c_str(), next - 1);
        if (!PathExists(directory.c_str()) && !MakeDir(directory.c_str()))
            return false;
        scan = next;
    }
    return true;
}
