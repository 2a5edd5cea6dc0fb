// How long an idle worker waits for another job before it ends (and lets go
// of the module it keeps loaded), in the pool and in the urgent lane alike.
// Private to the operating-system layer.
#ifndef DIRVANE_OS_WORKER_IDLE_H
#define DIRVANE_OS_WORKER_IDLE_H

#include <chrono>

inline constexpr auto WorkerIdleWait = std::chrono::seconds(5);

#endif
