// Starting one worker of the pool, the system's part of it.  Private to the
// operating-system layer.
#ifndef DIRVANE_OS_WORKER_START_H
#define DIRVANE_OS_WORKER_START_H

#include <functional>

// Runs the body on a new thread of its own that nobody joins; on Windows
// the thread keeps the module holding this code loaded until it has ended.
// False when no thread could be started (the body is then dropped).
bool StartWorker(std::function<void()> body);

#endif
