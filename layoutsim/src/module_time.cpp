/*
 * Adds up the module's time at each change of side; a Turn restores the side it found, so nested
 * turns must end in reverse order.
 */
#include "module_time.h"

namespace layoutsim {

ModuleTime::Turn::Turn(ModuleTime &time, bool module) : time_(time), previous_(time.moduleRuns_)
{
    time_.switchTo(module);
}

ModuleTime::Turn::~Turn()
{
    time_.switchTo(previous_);
}

double ModuleTime::milliseconds() const
{
    return std::chrono::duration<double, std::milli>(total_).count();
}

void ModuleTime::switchTo(bool module)
{
    if (module == moduleRuns_)
        return;
    const Clock::time_point now = Clock::now();
    // A span counts only once it ends, so milliseconds() leaves out one still running.
    if (moduleRuns_)
        total_ += now - since_;
    since_ = now;
    moduleRuns_ = module;
}

}  // namespace layoutsim
