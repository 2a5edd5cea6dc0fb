// Trying a file operation again while another program is in the way: a
// virus scanner or an indexer reading the file, a reader at the moment of a
// replacement, the holder of a lock.  Private to the operating-system layer.
#ifndef DIRVANE_OS_RETRY_H
#define DIRVANE_OS_RETRY_H

#include "os/os_services.h"

#include <algorithm>
#include <chrono>
#include <thread>

// Runs the attempt (which gives FileFault::None on success) until it
// succeeds, fails for a reason passing() does not call passing, or the time
// is up; pauses between tries grow from 10 to 100 milliseconds.  Gives the
// last attempt's fault.
template <class Attempt, class Passing>
FileFault TryForAWhile(unsigned milliseconds, Attempt attempt, Passing passing)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    for (unsigned pause = 10;; pause = std::min(pause * 2, 100u)) {
        const FileFault fault = attempt();
        if (fault == FileFault::None || !passing(fault) || std::chrono::steady_clock::now() >= until)
            return fault;
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
    }
}

#endif
