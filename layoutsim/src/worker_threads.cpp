#include "worker_threads.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace layoutsim {

namespace {

// One worker: a thread that waits for a job, runs it, and offers itself again.
struct Worker {
    std::mutex mutex;
    std::condition_variable posted;
    std::function<void()> job;
};

// The idle workers.  Never destroyed: idle workers wait until the process ends.
struct Pool {
    std::mutex mutex;
    std::vector<Worker *> idle;
};

Pool &pool()
{
    static Pool *const instance = new Pool;
    return *instance;
}

void workerLoop(Worker *worker)
{
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(worker->mutex);
            worker->posted.wait(lock, [worker] { return static_cast<bool>(worker->job); });
            job = std::move(worker->job);
            worker->job = nullptr;
        }
        job();
        job = nullptr;
        std::lock_guard lock(pool().mutex);
        pool().idle.push_back(worker);
    }
}

}  // namespace

void runOnWorkerThread(std::function<void()> job)
{
    Worker *worker = nullptr;
    {
        std::lock_guard lock(pool().mutex);
        if (!pool().idle.empty()) {
            worker = pool().idle.back();
            pool().idle.pop_back();
        }
    }
    if (!worker) {
        worker = new Worker;
        std::thread(workerLoop, worker).detach();
    }
    std::lock_guard lock(worker->mutex);
    worker->job = std::move(job);
    worker->posted.notify_one();
}

}  // namespace layoutsim
