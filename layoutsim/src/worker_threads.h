// The threads that run activations.  Layout runs every activation on its one
// main thread; here each activation gets a UI thread of its own, taken from
// the threads whose earlier activation has returned, so that a run of many
// activations does not pay for a new thread each time (several milliseconds
// under Wine).
#ifndef LAYOUTSIM_WORKER_THREADS_H
#define LAYOUTSIM_WORKER_THREADS_H

#include <functional>

namespace layoutsim {

// Runs the job on an idle worker thread, or on a new one when none is idle.
// The thread is idle again once the job has returned; a job that never
// returns keeps its thread.
void runOnWorkerThread(std::function<void()> job);

}  // namespace layoutsim

#endif
