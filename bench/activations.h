// The built module's two commands run in layoutsim and timed, each time
// whole and the module's share of it (the time its own code ran, as
// layoutsim counts it; the rest is layoutsim's).  Each run has a Host of its
// own, as each activation needs; the module stays loaded between runs, as
// Layout keeps a plug-in loaded.
#ifndef DIRVANE_BENCH_ACTIVATIONS_H
#define DIRVANE_BENCH_ACTIVATIONS_H

#include "layoutsim/host.h"

#include <string>
#include <vector>

struct Timing {
    double Whole = 0;
    double Share = 0;  // the module's own
};

struct ManagerTimes {
    Timing Open;   // start until the panel waits for the user
    Timing Close;  // closing it without a change until the activation returned
};

class ModuleRuns {
public:
    // Throws std::runtime_error when the module cannot be loaded.
    explicit ModuleRuns(std::string modulePath);
    ~ModuleRuns();
    ModuleRuns(const ModuleRuns &) = delete;
    ModuleRuns &operator=(const ModuleRuns &) = delete;

    // "KX-V_Skipto", from start until it has returned.  Throws
    // std::runtime_error when the transcript is not `expected`.
    Timing QuickSwitch(const layoutsim::HostOptions &options, const std::vector<std::string> &expected) const;

    // "KX-V_Dirvane" opened and closed without a change.  Throws
    // std::runtime_error when the panel does not wait for the user, or when
    // the run shows a message box or fails.
    ManagerTimes Manager(const layoutsim::HostOptions &options) const;

private:
    void Load(layoutsim::Host &host) const;

    std::string Path;
    void *Module = nullptr;
};

#endif
