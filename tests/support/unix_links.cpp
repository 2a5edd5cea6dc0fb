#include "support/unix_links.h"

#include "support/child_process.h"
#include "support/wide_text.h"

#include <windows.h>


std::string UnixPathOf(const std::string &path)
{
    using UnixName = char *(__cdecl *)(const wchar_t *);
    const auto unixName = reinterpret_cast<UnixName>(
        reinterpret_cast<void *>(GetProcAddress(GetModuleHandleW(L"kernel32.dll"), "wine_get_unix_file_name")));
    if (!unixName)
        return {};
    char *name = unixName(Wide(path).c_str());
    if (!name)
        return {};
    std::string copy = name;
    HeapFree(GetProcessHeap(), 0, name);
    return copy;
}

bool MakeSymbolicLink(const std::string &link, const std::string &target)
{
    const std::string unixLink = UnixPathOf(link);
    const std::string unixTarget = UnixPathOf(target);
    if (unixLink.empty() || unixTarget.empty())
        return false;
    // Wine gives no exit status for a program of its own system: the link is
    // there once ln is done, which may be after Wine's wait has returned.
    RunChild("/bin/ln", {"-s", unixTarget, unixLink});
    for (int tries = 0; tries < 200; ++tries) {
        if (GetFileAttributesW(Wide(link).c_str()) != INVALID_FILE_ATTRIBUTES)
            return true;
        Sleep(25);
    }
    return false;
}
