/*
 * Times a Host starting a server that does nothing, and a run of appends to a PtrArray. Each
 * function prepares its object before the clock starts, and checks the outcome after the clock has
 * been read.
 */
#include "fixed_costs.h"

#include "core/text/ptr_array.h"
#include "layoutsim/host.h"
#include "stopwatch.h"

#include <stdexcept>
#include <string>

namespace {

int HOST_CALL ReturnAtOnce(int, HostLookupFunc, void *, void *)
{
    return 0;
}

// The table is handed over without a count; the row of nulls marks its end.
const ServerRecord EmptyServers[] = {
    {"LayoutGeneric", "Bench_Empty", ReturnAtOnce, nullptr},
    {nullptr, nullptr, nullptr, nullptr},
};

const ModuleDescriptor EmptyModule = {
    MODULE_SYNC_WORD, MODULE_INTERFACE_VERSION, MODULE_MACHINE_WORD, nullptr, nullptr, EmptyServers,
};

} // namespace

double TimeEmptyActivation()
{
    layoutsim::Host host;
    std::string error;
    if (!host.attach(&EmptyModule, error))
        throw std::runtime_error("bench: " + error);
    // Started after attach, so that taking in the module is not counted.
    const Stopwatch watch;
    host.start("Bench_Empty");
    const bool finished = host.finished();
    const double milliseconds = watch.Milliseconds();
    if (!finished)
        throw std::runtime_error("bench: the empty activation did not finish");
    return milliseconds;
}

double TimePtrArrayAppends(std::size_t entries, bool allocateFirst)
{
    PtrArray array;
    // Before the clock starts, so this allocation stays out of the figure.
    if (allocateFirst)
        array.Reset(static_cast<std::uint32_t>(entries));
    int item = 0;
    const Stopwatch watch;
    for (std::size_t i = 0; i < entries; ++i)
        array.Append(&item);
    const double milliseconds = watch.Milliseconds();
    if (array.Count != entries)
        throw std::runtime_error("bench: the pointer array did not take every pointer");
    return milliseconds;
}
