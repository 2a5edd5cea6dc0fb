#include "support/slow_drive.h"

#include "support/child_process.h"
#include "support/unix_links.h"
#include "support/wide_text.h"

#include <windows.h>

#include <fstream>
#include <sstream>

namespace {

// Far longer than any test that uses the drive: the file system unmounts
// itself then, should the test have died without doing so.
constexpr int LifetimeSeconds = 600;

bool Exists(const std::string &path)
{
    return GetFileAttributesW(Wide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
}

// Waits up to a minute for the path to be there (or gone).
bool Awaits(const std::string &path, bool there)
{
    for (int tries = 0; tries < 2400; ++tries) {
        if (Exists(path) == there)
            return true;
        Sleep(25);
    }
    return false;
}

std::string Quoted(const std::string &text)
{
    return "'" + text + "'";
}

} // namespace

std::string SlowDriveUnavailable()
{
    return SLOW_DRIVE_UNAVAILABLE;
}

SlowDrive::SlowDrive(unsigned delayMilliseconds)
{
    backing_.MakeDir("dead");
    backing_.MakeFile("mounted");
    const std::string backing = UnixPathOf(backing_.Path());
    const std::string mount = UnixPathOf(mount_.Path());
    const std::string log = UnixPathOf(records_.Inside("slow_fs.log"));
    const std::string lookups = UnixPathOf(records_.Inside("lookups"));
    if (backing.empty() || mount.empty()) {
        problem_ = "not under Wine";
        return;
    }
    // Wine gives no exit status of a program of its own system, so the file
    // system runs in the background and shows itself by the file "mounted".
    RunChild("/bin/sh", {"-c", Quoted(SLOW_FS_PROGRAM) + " " + Quoted(backing) + " " + Quoted(mount) + " " +
                                   std::to_string(delayMilliseconds) + " " + std::to_string(LifetimeSeconds) + " " +
                                   Quoted(lookups) + " >" + Quoted(log) + " 2>&1 </dev/null &"});
    if (!Awaits(Inside("mounted"), true)) {
        std::ifstream said(records_.Inside("slow_fs.log"));
        std::ostringstream text;
        text << said.rdbuf();
        problem_ = "the slow file system did not mount: " + text.str();
    }
}

SlowDrive::~SlowDrive()
{
    if (!Mounted())
        return;
    LetHeldLookupsGo();
    RunChild("/usr/bin/fusermount3", {"-u", "-z", UnixPathOf(mount_.Path())});
    Awaits(Inside("mounted"), false);
}

void SlowDrive::LetHeldLookupsGo() const
{
    if (!Mounted())
        return;
    records_.MakeFile("lookups.release");
    Awaits(records_.Inside("lookups.released"), true);
}

std::string SlowDrive::Inside(std::string_view relative) const
{
    return mount_.Inside(relative);
}

std::string SlowDrive::Dead(std::string_view relative) const
{
    return mount_.Inside("dead\\" + std::string(relative));
}

std::string SlowDrive::MakeDir(std::string_view relative) const
{
    backing_.MakeDir(relative);
    return Inside(relative);
}

bool SlowDrive::Write(std::string_view relative, std::string_view bytes) const
{
    return backing_.Write(relative, bytes);
}

std::optional<std::string> SlowDrive::Read(std::string_view relative) const
{
    return backing_.Read(relative);
}

std::vector<std::string> SlowDrive::Lookups() const
{
    std::vector<std::string> lines;
    std::ifstream file(records_.Inside("lookups"));
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    return lines;
}
