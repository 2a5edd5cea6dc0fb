/*
 * Runs the module's commands inside a fresh layoutsim Host and times each with a Stopwatch, taking
 * the module's share as the growth of the host's module counter over the same span. Both timed
 * methods go through Load first, and each judges its run after the clock has been read, so that
 * comparing transcripts adds nothing to the figures. A run that ends differently from what was
 * expected throws, with the host's transcript in the message.
 */
#include "activations.h"

#include "stopwatch.h"

#include <windows.h>

#include <algorithm>
#include <stdexcept>

namespace {

[[noreturn]] void Fail(const std::string &what, const std::vector<std::string> &transcript)
{
    std::string text = "bench: " + what + "; the transcript:";
    for (const std::string &line : transcript)
        text += "\n  " + line;
    throw std::runtime_error(text);
}

bool ShowedAMessage(const std::vector<std::string> &transcript)
{
    // rfind from position 0 can match only at the start of a line, so text further along does not
    // count.
    return std::any_of(transcript.begin(), transcript.end(),
                       [](const std::string &line) { return line.rfind("message: ", 0) == 0; });
}

} // namespace

ModuleRuns::ModuleRuns(std::string modulePath) : Path(std::move(modulePath))
{
    Module = LoadLibraryA(Path.c_str());
    if (!Module)
        throw std::runtime_error("bench: cannot load " + Path);
}

ModuleRuns::~ModuleRuns()
{
    FreeLibrary(static_cast<HMODULE>(Module));
}

void ModuleRuns::Load(layoutsim::Host &host) const
{
    std::string error;
    if (!host.load(Path, error))
        throw std::runtime_error("bench: " + error);
}

Timing ModuleRuns::QuickSwitch(const layoutsim::HostOptions &options, const std::vector<std::string> &expected) const
{
    layoutsim::Host host(options);
    Load(host);
    // The counter may already stand above zero after loading: going from 4.0 to 6.5 makes a share
    // of 2.5.
    const double before = host.moduleMilliseconds();
    const Stopwatch watch;
    const bool started = host.start("KX-V_Skipto");
    const bool finished = host.finished();
    // Braced values are evaluated left to right, so the stopwatch is read first.
    const Timing timing{watch.Milliseconds(), host.moduleMilliseconds() - before};
    if (!started || !finished)
        Fail("the quick switch did not run to its end", host.transcript());
    host.finishRun();
    if (host.transcript() != expected || host.failed())
        Fail("the quick switch did something else", host.transcript());
    return timing;
}

ManagerTimes ModuleRuns::Manager(const layoutsim::HostOptions &options) const
{
    layoutsim::Host host(options);
    Load(host);
    ManagerTimes times;
    const double before = host.moduleMilliseconds();
    const Stopwatch opening;
    const bool started = host.start("KX-V_Dirvane");
    times.Open = {opening.Milliseconds(), host.moduleMilliseconds() - before};
    if (!started || host.finished() || !host.topPanel())
        Fail("the manager panel does not wait for the user", host.transcript());
    // A base of its own, so that closing's share leaves out what opening used.
    const double opened = host.moduleMilliseconds();
    const Stopwatch closing;
    const int result = host.finishRun();
    times.Close = {closing.Milliseconds(), host.moduleMilliseconds() - opened};
    if (result != 0 || host.failed() || ShowedAMessage(host.transcript()))
        Fail("the manager run failed or showed a message", host.transcript());
    return times;
}
