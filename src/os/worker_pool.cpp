// The pool of workers for calls that may block and wait in line (the calls
// waited for by themselves have a lane of their own, urgent_lane.cpp): up
// to MostWorkers threads take them in turn.  A worker waits a while for the
// next job before it ends, so that calls close together reuse it; starting
// a thread is costly, and the caller (Layout's thread) starts at most one:
// the workers start further ones while the line is long.  The pool is
// shared with every worker, so it outlives the program's own reference to
// it (a worker may still be out when the program ends).
#include "os/os_services.h"
#include "os/worker_idle.h"
#include "os/worker_start.h"

#include <deque>

namespace {

// Workers being started at once, at most: each start is one thread's.
constexpr unsigned MostStarting = 4;

struct Pool {
    SystemLock Lock;
    SystemCondition JobWaiting;
    std::deque<std::function<void()>> Jobs;
    unsigned Running = 0;  // workers started and not yet ended
    unsigned Starting = 0; // of those, the ones not yet taking jobs
    unsigned Idle = 0;     // of those, the ones waiting for a job
};

std::shared_ptr<Pool> ThePool()
{
    static const std::shared_ptr<Pool> pool = std::make_shared<Pool>();
    return pool;
}

void TakeJobs(const std::shared_ptr<Pool> &pool);

// Counts one more worker to start when the line holds more jobs than the
// workers at hand take; the caller starts it (Start) once the lock is let go.
bool WantsWorker(Pool &pool)
{
    if (pool.Jobs.size() <= pool.Idle || pool.Starting >= MostStarting || pool.Running >= MostWorkers)
        return false;
    ++pool.Running;
    ++pool.Starting;
    return true;
}

void Start(const std::shared_ptr<Pool> &pool)
{
    if (StartWorker([pool] { TakeJobs(pool); }))
        return;
    const std::lock_guard<SystemLock> hold(pool->Lock);
    --pool->Running;
    --pool->Starting;
}

void TakeJobs(const std::shared_ptr<Pool> &pool)
{
    std::unique_lock<SystemLock> hold(pool->Lock);
    --pool->Starting;
    for (;;) {
        ++pool->Idle;
        const bool hasJob = pool->JobWaiting.WaitUntil(hold, SystemCondition::Clock::now() + WorkerIdleWait, [&] { return !pool->Jobs.empty(); });
        --pool->Idle;
        if (!hasJob) {
            --pool->Running;
            return;
        }
        std::function<void()> job = std::move(pool->Jobs.front());
        pool->Jobs.pop_front();
        // Idle workers wake one another while jobs are left, rather than all
        // at once at the caller's call: a crowd of threads waking together
        // on two cores takes the processors from the caller, Layout's thread.
        if (!pool->Jobs.empty() && pool->Idle > 0)
            pool->JobWaiting.NotifyOne();
        const bool another = WantsWorker(*pool);
        hold.unlock();
        if (another)
            Start(pool);
        job();
        job = nullptr; // what the job holds goes before the worker waits again
        hold.lock();
    }
}

} // namespace

// A job for which no worker can be started waits in line for the next one.
void RunOnWorker(std::function<void()> job, std::size_t copies)
{
    const std::shared_ptr<Pool> pool = ThePool();
    bool another = false;
    {
        const std::lock_guard<SystemLock> hold(pool->Lock);
        for (std::size_t copy = 1; copy < copies; ++copy)
            pool->Jobs.push_back(job);
        pool->Jobs.push_back(std::move(job));
        pool->JobWaiting.NotifyOne();
        another = WantsWorker(*pool);
    }
    if (another)
        Start(pool);
}
