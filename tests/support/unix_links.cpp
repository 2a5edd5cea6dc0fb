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

namespace {

// Runs the shell's command, which makes the thing at the path (a Windows
// path, whose system path the command is given as $1, after the other
// argument as $0), and waits until it is there.  Wine gives no exit status
// for a program of its own system, and its wait may return before the
// program is done: the shell leaves a plain file beside the thing once it
// has made it, which shows also for a link that leads nowhere.
bool MadeByTheShell(const std::string &command, const std::string &argument, const std::string &path)
{
    const std::string unixPath = UnixPathOf(path);
    if (unixPath.empty())
        return false;
    const std::string made = path + ".made";
    RunChild("/bin/sh", {"-c", command + " && : > \"$1.made\"", argument, unixPath});
    for (int tries = 0; tries < 200; ++tries) {
        if (DeleteFileW(Wide(made).c_str()))
            return true;
        Sleep(25);
    }
    return false;
}

} // namespace

bool MakeSymbolicLink(const std::string &link, const std::string &target)
{
    const std::string unixTarget = UnixPathOf(target);
    return !unixTarget.empty() && MadeByTheShell("ln -s \"$0\" \"$1\"", unixTarget, link);
}

bool MakeNamedPipe(const std::string &path)
{
    return MadeByTheShell("mkfifo \"$1\"", "", path);
}
