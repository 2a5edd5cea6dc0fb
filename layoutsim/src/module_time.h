// The time the module's own code runs, apart from the host's.  A call into
// the module (its activation, a callback) starts the module's time; a host
// service it calls stops it until the service returns.  Only a change of
// side reads the clock, so nested calls of one side cost nothing and count
// once.  Everything else an activation takes (starting it on the UI thread,
// the services, waiting for the user) is the host's.
#ifndef LAYOUTSIM_MODULE_TIME_H
#define LAYOUTSIM_MODULE_TIME_H

#include <chrono>

namespace layoutsim {

class ModuleTime {
public:
    // Marks who runs from its making until its end, then gives the turn back.
    class Turn {
    public:
        Turn(ModuleTime &time, bool module);
        ~Turn();
        Turn(const Turn &) = delete;
        Turn &operator=(const Turn &) = delete;

    private:
        ModuleTime &time_;
        bool previous_;
    };

    Turn inModule() { return Turn(*this, true); }
    Turn inHost() { return Turn(*this, false); }

    // The module's time so far; read while the host runs.
    double milliseconds() const;

private:
    using Clock = std::chrono::steady_clock;

    void switchTo(bool module);

    bool moduleRuns_ = false;
    Clock::time_point since_{};
    Clock::duration total_{};
};

}  // namespace layoutsim

#endif
