// The manager's opening with a catalogue on a slow file server: a FUSE file
// system (tests/support/slow_fs/, mounted by scripts/bench.sh) whose every
// lookup answers after a delay and whose folder "dead" never answers.
#ifndef DIRVANE_BENCH_SLOW_STORAGE_H
#define DIRVANE_BENCH_SLOW_STORAGE_H

#include "activations.h"
#include "spread.h"

#include <cstddef>
#include <string>

struct SlowFigures {
    std::size_t Entries = 0;
    bool OneSilent = false; // the last entry is in the folder that never answers
    int Repetitions = 0;
    Spread ManagerOpen;
};

// The slow server: the folder behind it (written at once), its mount and
// its record of the names asked (a line each), as Windows paths, and the
// delay of every lookup.
struct SlowServer {
    std::string Backing;
    std::string Mount;
    std::string Lookups;
    double LookupDelay = 0; // milliseconds
};

// How many lookups one existence test of a directory on the server makes,
// the module's test (GetFileAttributesW), counted in the server's record:
// the lookups of each test follow one another, so one test takes that
// many delays however many run at once.  Throws std::runtime_error when
// the directory cannot be made or the record read.
std::size_t LookupsPerTest(const SlowServer &server);

// Makes the server answer every lookup it holds when it goes, by the file
// it watches for (its record's name and ".release"): a process cannot end
// while a lookup of its own is held.
class ReleaseAtEnd {
public:
    explicit ReleaseAtEnd(const std::string &lookups) : Marker(lookups + ".release") {}
    ~ReleaseAtEnd();
    ReleaseAtEnd(const ReleaseAtEnd &) = delete;
    ReleaseAtEnd &operator=(const ReleaseAtEnd &) = delete;

private:
    std::string Marker;
};

// Times the manager's opening on a catalogue of the entries, each a
// directory on the slow server, in a settings directory of its own under
// settingsRoot.  Throws std::runtime_error when a run fails.
SlowFigures MeasureSlowOpening(const ModuleRuns &runs, const SlowServer &server, const std::string &settingsRoot,
                               std::size_t entries, bool oneSilent, int repetitions);

#endif
