#include "slow_storage.h"

#include "bench_files.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

std::string JobName(std::size_t index)
{
    char text[32];
    std::snprintf(text, sizeof text, "Job%05zu", index + 1);
    return text;
}

// Untimed runs first, so that every measure finds the module's pages and
// the host's tables ready.
constexpr int WarmUps = 2;

// Looks up every directory once, many at a time, so that the system knows
// each name, as a server's names are after a first use: one it knows is
// asked about again at each use (caching is off).
void MeetEveryName(const std::vector<std::string> &directories)
{
    constexpr std::size_t Meeters = 32;
    std::vector<std::thread> meeters;
    for (std::size_t first = 0; first < Meeters; ++first)
        meeters.emplace_back([&directories, first] {
            for (std::size_t i = first; i < directories.size(); i += Meeters)
                GetFileAttributesA(directories[i].c_str());
        });
    for (std::thread &meeter : meeters)
        meeter.join();
}

std::size_t LinesIn(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw std::runtime_error("bench: cannot read the slow server's record " + path);
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line);)
        ++lines;
    return lines;
}

} // namespace

std::size_t LookupsPerTest(const SlowServer &server)
{
    MakeDirectory(server.Backing + "\\Probe");
    MakeDirectory(server.Backing + "\\Probe\\Job");
    const std::string directory = server.Mount + "\\Probe\\Job";
    // The fewest of a few tests: the record grows only by the server's own
    // lookups, none of which else runs meanwhile, and the first meets the names.
    std::size_t fewest = 0;
    for (int test = 0; test < 3; ++test) {
        const std::size_t before = LinesIn(server.Lookups);
        const DWORD attributes = GetFileAttributesA(directory.c_str());
        if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_DIRECTORY))
            throw std::runtime_error("bench: the slow server does not show " + directory);
        const std::size_t lookups = LinesIn(server.Lookups) - before;
        fewest = test == 0 ? lookups : std::min(fewest, lookups);
    }
    return fewest;
}

ReleaseAtEnd::~ReleaseAtEnd()
{
    std::ofstream(Marker, std::ios::binary).flush();
}

SlowFigures MeasureSlowOpening(const ModuleRuns &runs, const SlowServer &server, const std::string &settingsRoot,
                               std::size_t entries, bool oneSilent, int repetitions)
{
    const std::string settingsDir =
        settingsRoot + "\\Slow-" + std::to_string(entries) + (oneSilent ? "-silent" : "");
    MakeDirectory(settingsDir);
    MakeDirectory(server.Backing + "\\Slow");
    MakeDirectory(server.Backing + "\\dead");
    std::string bytes = "KXV_DVNCFG 0\r\n\r\nCreateBase 0\r\nCreateTemplate *.txt\r\n";
    std::vector<std::string> directories;
    for (std::size_t i = 0; i < entries; ++i) {
        const bool silent = oneSilent && i + 1 == entries;
        const std::string folder = silent ? "dead" : "Slow";
        MakeDirectory(server.Backing + "\\" + folder + "\\" + JobName(i));
        const std::string &directory = directories.emplace_back(server.Mount + "\\" + folder + "\\" + JobName(i));
        bytes += "Entry {\r\n  Name " + JobName(i) + "\r\n  Mode 0\r\n  Path " + directory + "\r\n}\r\n";
    }
    WriteBytes(settingsDir + "\\Dirvane.cfg", bytes);

    // The silent folder's names are never met: a lookup there never answers.
    MeetEveryName(std::vector<std::string>(directories.begin(), directories.end() - (oneSilent ? 1 : 0)));

    layoutsim::HostOptions options;
    options.settingsDir = settingsDir;
    options.contentDir = directories.front();
    std::vector<double> open;
    for (int i = 0; i < WarmUps + repetitions; ++i) {
        const double opened = runs.Manager(options).Open.Whole;
        if (i >= WarmUps)
            open.push_back(opened);
    }
    return {entries, oneSilent, repetitions, SpreadOf(open)};
}
