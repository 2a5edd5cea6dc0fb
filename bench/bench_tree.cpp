/*
 * Builds a tree of job directories once, then writes settings files that refer to the first so
 * many of them. An entry's index alone decides its folder, job name and variable name, so the
 * constructor and Catalogue arrive at the same paths without sharing a list; Catalogue must
 * therefore not be asked for more entries than the constructor was given. Entries that name a
 * variable lead to their directory only while a ScopedVariables holds the catalogue's Variables.
 */
#include "bench_tree.h"

#include "bench_files.h"

#include <windows.h>

#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {

bool IsVariableEntry(std::size_t index)
{
    return index % 5 == 2;
}

std::string Numbered(const char *prefix, std::size_t index)
{
    char text[64];
    // Counted from 1 and padded to five digits: prefix "Job" and index 41 give "Job00042".
    std::snprintf(text, sizeof text, "%s%05zu", prefix, index + 1);
    return text;
}

// Jobs in folders of a hundred, as a studio keeps them: Wine makes a new
// directory in time that grows with the folder it is made in.
constexpr std::size_t JobsPerFolder = 100;

std::string FolderOf(std::size_t index)
{
    // Indexes 0 to 99 give Jobs-1, index 100 gives Jobs-2.
    return "Jobs-" + std::to_string(index / JobsPerFolder + 1);
}

std::string JobDirectory(const std::string &content, std::size_t index)
{
    return content + "\\" + FolderOf(index) + "\\" + Numbered("Job", index);
}

std::string TempFolder()
{
    char buffer[MAX_PATH + 1] = {};
    const DWORD length = GetTempPathA(sizeof buffer, buffer);
    // When the buffer is too small the call returns the size it needs, hence the upper bound; on
    // success the path ends in a backslash, which Root relies on.
    if (length == 0 || length > MAX_PATH)
        throw std::runtime_error("bench: no temp folder");
    return std::string(buffer, length);
}

} // namespace

BenchTree::BenchTree(std::size_t largest)
    : Root(TempFolder() + "dirvane-bench-" + std::to_string(GetCurrentProcessId()))
{
    // CreateDirectoryA makes one level at a time, so parents come before their children.
    MakeDirectory(Root);
    const std::string content = Root + "\\Content";
    MakeDirectory(content);
    for (std::size_t i = 0; i < largest; ++i) {
        if (i % JobsPerFolder == 0)
            MakeDirectory(content + "\\" + FolderOf(i));
        MakeDirectory(JobDirectory(content, i));
    }
}

BenchTree::~BenchTree()
{
    // With an error code remove_all reports failure without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(Root, ignored);
}

BenchCatalogue BenchTree::Catalogue(std::size_t entries) const
{
    BenchCatalogue catalogue;
    catalogue.Entries = entries;
    catalogue.SettingsDir = Root + "\\Settings-" + std::to_string(entries);
    catalogue.ConfigPath = catalogue.SettingsDir + "\\Dirvane.cfg";
    MakeDirectory(catalogue.SettingsDir);

    std::string &bytes = catalogue.Bytes;
    bytes = "KXV_DVNCFG 0\r\n\r\n";
    // With no entries there is nothing to mark, and entries - 1 would wrap round to a huge number.
    if (entries > 0)
        bytes += "SkiptoEntry " + std::to_string(entries - 1) + "\r\n";
    bytes += "CreateBase 0\r\nCreateTemplate *.txt\r\n";
    for (std::size_t i = 0; i < entries; ++i) {
        const std::string directory = JobDirectory(Root + "\\Content", i);
        bytes += "Entry {\r\n  Name " + Numbered("Job ", i) + "\r\n";
        if (IsVariableEntry(i)) {
            const std::string variable = Numbered("DIRVANE_BENCH_JOB", i);
            catalogue.Variables.emplace_back(variable, directory);
            bytes += "  Mode 1\r\n  EnvVar " + variable + "\r\n}\r\n";
        } else {
            bytes += "  Mode 0\r\n  Path " + directory + "\r\n}\r\n";
        }
        if (i == 0)
            catalogue.ContentDir = directory;
        if (i + 1 == entries)
            catalogue.MarkedDir = directory;
    }
    WriteBytes(catalogue.ConfigPath, bytes);
    return catalogue;
}

std::string BenchTree::EmptySettingsDir() const
{
    const std::string path = Root + "\\Settings-none";
    MakeDirectory(path);
    return path;
}

ScopedVariables::ScopedVariables(const std::vector<std::pair<std::string, std::string>> &variables)
{
    for (const auto &[name, value] : variables) {
        SetEnvironmentVariableA(name.c_str(), value.c_str());
        Names.push_back(name);
    }
}

ScopedVariables::~ScopedVariables()
{
    // A null value removes the variable from the environment.
    for (const std::string &name : Names)
        SetEnvironmentVariableA(name.c_str(), nullptr);
}
