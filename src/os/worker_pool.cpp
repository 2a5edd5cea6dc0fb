// The pool of workers for calls that may block: jobs wait in line, and up to
// MostWorkers threads take them in turn; a worker ends when the line is
// empty.  The line is shared with every worker, so it outlives the program's
// own reference to it (a worker may still be out when the program ends).
#include "os/os_services.h"
#include "os/worker_start.h"

#include <deque>

namespace {

struct Pool {
    std::mutex Lock;
    std::deque<std::function<void()>> Jobs;
    unsigned Running = 0;
};

std::shared_ptr<Pool> ThePool()
{
    static const std::shared_ptr<Pool> pool = std::make_shared<Pool>();
    return pool;
}

void TakeJobs(const std::shared_ptr<Pool> &pool)
{
    for (;;) {
        std::function<void()> job;
        {
            const std::lock_guard<std::mutex> hold(pool->Lock);
            if (pool->Jobs.empty()) {
                --pool->Running;
                return;
            }
            job = std::move(pool->Jobs.front());
            pool->Jobs.pop_front();
        }
        job();
    }
}

} // namespace

// A job for which no worker can be started waits in line for the next one.
void RunOnWorker(std::function<void()> job)
{
    const std::shared_ptr<Pool> pool = ThePool();
    {
        const std::lock_guard<std::mutex> hold(pool->Lock);
        pool->Jobs.push_back(std::move(job));
        if (pool->Running >= MostWorkers)
            return;
        ++pool->Running;
    }
    if (!StartWorker([pool] { TakeJobs(pool); })) {
        const std::lock_guard<std::mutex> hold(pool->Lock);
        --pool->Running;
    }
}

void RunOnOwnWorker(std::function<void()> job)
{
    // The job is kept for the line should no worker be started.
    if (!StartWorker(job))
        RunOnWorker(std::move(job));
}
