// Existence and creation of directories through the Windows file services.
#include "create/path_text.h"
#include "create/path_utils.h"

#include <io.h>
#include <windows.h>

#include <string>

namespace {

constexpr int ExistenceMode = 0;

}  // namespace

bool PathExists(const char *path)
{
    return path && _access(path, ExistenceMode) == 0;
}

bool MakeDir(const char *path)
{
    return path && CreateDirectoryA(path, nullptr) != 0;
}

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
