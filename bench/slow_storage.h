// The manager's opening with a catalogue on a slow file server: a FUSE file
// system (tests/support/slow_fs/, mounted by scripts/bench.sh) whose every
// lookup answers after a delay and whose folder "dead" never answers.
#ifndef DIRVANE_BENCH_SLOW_STORAGE_H
#define DIRVANE_BENCH_SLOW_STORAGE_H

#include "activations.h"
#include "spread.h"

#include <cstddef>
#include <string>
#include <utility>

struct SlowFigures {
    std::size_t Entries = 0;
    bool OneSilent = false; // the last entry is in the folder that never answers
    int Repetitions = 0;
    Spread ManagerOpen;
};

// The slow server: the folder behind it (written at once) and its mount,
// both as Windows paths, and the delay of every lookup.
struct SlowServer {
    std::string Backing;
    std::string Mount;
    double LookupDelay = 0; // milliseconds
};

// Makes the server answer every lookup it holds when it goes, by the file
// it watches for: a process cannot end while a lookup of its own is held.
class ReleaseAtEnd {
public:
    explicit ReleaseAtEnd(std::string marker) : Marker(std::move(marker)) {}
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
