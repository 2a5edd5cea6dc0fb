#include "slow_storage.h"

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

void MakeDirectory(const std::string &path)
{
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw std::runtime_error("bench: cannot create " + path);
}

std::string JobName(std::size_t index)
{
    char text[32];
    std::snprintf(text, sizeof text, "Job%05zu", index + 1);
    return text;
}

// Untimed runs first: the system then knows every name, and each run asks
// the server about each again, as it does with caching off.
constexpr int WarmUps = 2;

} // namespace

SlowFigures MeasureSlowOpening(const ModuleRuns &runs, const SlowServer &server, const std::string &settingsRoot,
                               std::size_t entries, bool oneSilent, int repetitions)
{
    const std::string settingsDir =
        settingsRoot + "\\Slow-" + std::to_string(entries) + (oneSilent ? "-silent" : "");
    MakeDirectory(settingsDir);
    MakeDirectory(server.Backing + "\\Slow");
    MakeDirectory(server.Backing + "\\dead");
    std::string bytes = "KXV_DVNCFG 0\r\n\r\nCreateBase 0\r\nCreateTemplate *.txt\r\n";
    std::string first;
    for (std::size_t i = 0; i < entries; ++i) {
        const bool silent = oneSilent && i + 1 == entries;
        const std::string folder = silent ? "dead" : "Slow";
        MakeDirectory(server.Backing + "\\" + folder + "\\" + JobName(i));
        const std::string directory = server.Mount + "\\" + folder + "\\" + JobName(i);
        if (i == 0)
            first = directory;
        bytes += "Entry {\r\n  Name " + JobName(i) + "\r\n  Mode 0\r\n  Path " + directory + "\r\n}\r\n";
    }
    std::ofstream file(settingsDir + "\\Dirvane.cfg", std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush())
        throw std::runtime_error("bench: cannot write the catalogue in " + settingsDir);

    layoutsim::HostOptions options;
    options.settingsDir = settingsDir;
    options.contentDir = first;
    std::vector<double> open;
    for (int i = 0; i < WarmUps + repetitions; ++i) {
        const double opened = runs.Manager(options).Open;
        if (i >= WarmUps)
            open.push_back(opened);
    }
    return {entries, oneSilent, repetitions, SpreadOf(open)};
}
