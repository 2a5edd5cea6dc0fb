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
    // Wine gives no exit status for a program of its own system, and its
    // wait may return before the program is done: the shell leaves a plain
    // file beside the link once ln has made it, which shows also for a link
    // that leads nowhere.
    const std::string made = link + ".made";
    RunChild("/bin/sh", {"-c", "ln -s \"$0\" \"$1\" && : > \"$1.made\"", unixTarget, unixLink});
    for (int tries = 0; tries < 200; ++tries) {
        if (DeleteFileW(Wide(made).c_str()))
            return true;
        Sleep(25);
    }
    return false;
}
