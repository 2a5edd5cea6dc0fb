/*
 * Does the reading, scanning and directory tests directly, without the plug-in, and times them.
 * Both functions start the clock before the file is read, walk the entries once and compare the
 * outcome with the caller's expectation after the clock has stopped counting, so a floor that
 * missed some of its work throws instead of giving a figure.
 */
#include "floors.h"

#include "settings_scan.h"
#include "stopwatch.h"

#include <stdexcept>

double TimeQuickFloor(const std::string &configPath, const LayoutGeneric &generic, const std::string &expected)
{
    const Stopwatch watch;
    const std::string bytes = ReadWholeFileOnce(configPath.c_str());
    SettingsScan scan(bytes);
    ScannedEntry entry;
    ScannedEntry marked;
    bool found = false;
    // The loop does not stop at the marked entry, so the whole file is scanned; NextEntry refills
    // `entry`, which is why the marked one is copied.
    for (long index = 0; scan.NextEntry(entry); ++index) {
        if (index == scan.Mark()) {
            marked = entry;
            found = true;
        }
    }
    std::string directory;
    if (found && EntryDirectoryExists(marked, directory))
        generic.evaluate(generic.data, ("ContentDirectory " + directory).c_str());
    const double milliseconds = watch.Milliseconds();
    if (directory != expected)
        throw std::runtime_error("bench: the quick floor found \"" + directory + "\", not \"" + expected + "\"");
    return milliseconds;
}

double TimeManagerFloor(const std::string &configPath, std::size_t entries)
{
    const Stopwatch watch;
    const std::string bytes = ReadWholeFileOnce(configPath.c_str());
    SettingsScan scan(bytes);
    // One reading of the environment for all the variable entries.
    const EnvironmentValues environment = EnvironmentValues::Current();
    ScannedEntry entry;
    std::string directory;
    std::size_t existing = 0;
    while (scan.NextEntry(entry))
        existing += EntryDirectoryExists(entry, directory, &environment) ? 1 : 0;
    const double milliseconds = watch.Milliseconds();
    if (existing != entries)
        throw std::runtime_error("bench: the manager floor found " + std::to_string(existing) + " of " +
                                 std::to_string(entries) + " directories");
    return milliseconds;
}
