// The benchmark's figures: one table on the console and the same figures
// as JSON, with the targets each figure is held to.
#ifndef DIRVANE_BENCH_REPORT_H
#define DIRVANE_BENCH_REPORT_H

#include "scene_bench.h"
#include "slow_storage.h"
#include "spread.h"

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

struct SizeFigures {
    std::size_t Entries = 0;
    int Repetitions = 0;
    // Each of the module's measures whole, and its share: the module's own time.
    Spread QuickSwitch, QuickShare;
    Spread QuickFloor;
    Spread ManagerOpen, OpenShare;
    Spread ManagerClose, CloseShare;
    Spread ManagerFloor;
    Spread GrowingAppends;   // the catalogue's pointers appended to a PtrArray grown 10 at a time
    Spread AllocatedAppends; // the same into a PtrArray with every slot allocated first
};

// The same runs without a settings file, and layoutsim's activation alone.
struct FixedFigures {
    int Repetitions = 0;
    Spread Activation;
    Spread QuickSwitch, QuickShare;
    Spread ManagerOpen, OpenShare;
    Spread ManagerClose, CloseShare;
};

struct Results {
    std::vector<SizeFigures> Sizes;
    FixedFigures Fixed;
    // On a slow file server, when one was given; its lookups' delay, and
    // the lookups one existence test makes there.
    std::vector<SlowFigures> Slow;
    double LookupDelay = 0;
    std::size_t LookupsPerTest = 0;
    // dirvane scene on local disk.
    std::vector<SceneFigures> Scenes;
};

// The table of every size (medians, quartiles in brackets; the module's
// measures whole and the module's share, the share held to the floor), the fixed costs,
// the pointer array's growth and each target, met or not.
void PrintReport(std::ostream &out, const Results &results);

// The same figures as JSON; throws std::runtime_error when the file cannot be written.
void WriteResults(const std::string &path, const Results &results);

#endif
