// The lane of workers for calls someone waits for by themselves: apart from
// the pool, so that the list's tests never fill it, and kept warm, so that
// such a call is handed to a worker already there rather than waiting for a
// thread to start (under Wine a start costs about a millisecond).  A call
// goes to the worker that became idle last: the workers a quick succession
// of calls needs stay warm, and the others end after a while idle.  A worker
// is started only while every one of the lane is busy, one per call waiting,
// up to MostWorkers; beyond that the call waits in line for the next worker
// to end its call.  The lane is shared with every worker, so it outlives the
// program's own reference to it.
#include "os/os_services.h"
#include "os/worker_idle.h"
#include "os/worker_start.h"

#include <deque>
#include <vector>

namespace {

// An idle worker, waiting for the job handed to it.
struct IdleWorker {
    SystemCondition Handed;
    std::function<void()> Job;
};

struct Lane {
    SystemLock Lock;
    std::vector<IdleWorker *> Idle;         // the latest to become idle last
    std::deque<std::function<void()>> Jobs; // the calls no worker has taken yet
    unsigned Running = 0;                   // workers started and not yet ended
    unsigned Starting = 0;                  // of those, the ones not yet taking jobs
};

std::shared_ptr<Lane> TheLane()
{
    static const std::shared_ptr<Lane> lane = std::make_shared<Lane>();
    return lane;
}

// Takes the calls in line, then waits for one handed to it, until it has
// waited WorkerIdleWait in vain.
void TakeUrgentJobs(const std::shared_ptr<Lane> &lane)
{
    IdleWorker self;
    std::unique_lock<SystemLock> hold(lane->Lock);
    --lane->Starting;
    for (;;) {
        std::function<void()> job;
        if (!lane->Jobs.empty()) {
            job = std::move(lane->Jobs.front());
            lane->Jobs.pop_front();
        } else {
            lane->Idle.push_back(&self);
            if (!self.Handed.WaitUntil(hold, SystemCondition::Clock::now() + WorkerIdleWait, [&] { return self.Job != nullptr; })) {
                std::erase(lane->Idle, &self);
                --lane->Running;
                return;
            }
            job = std::move(self.Job);
            self.Job = nullptr;
        }
        hold.unlock();
        job();
        job = nullptr; // what the job holds goes before the worker waits again
        hold.lock();
    }
}

} // namespace

// A job for which no worker can be started waits in line for the next one.
void RunOnOwnWorker(std::function<void()> job)
{
    const std::shared_ptr<Lane> lane = TheLane();
    {
        const std::lock_guard<SystemLock> hold(lane->Lock);
        if (!lane->Idle.empty()) {
            IdleWorker *worker = lane->Idle.back();
            lane->Idle.pop_back();
            worker->Job = std::move(job);
            worker->Handed.NotifyOne();
            return;
        }
        lane->Jobs.push_back(std::move(job));
        if (lane->Jobs.size() <= lane->Starting || lane->Running >= MostWorkers)
            return;
        ++lane->Running;
        ++lane->Starting;
    }
    if (StartWorker([lane] { TakeUrgentJobs(lane); }))
        return;
    const std::lock_guard<SystemLock> hold(lane->Lock);
    --lane->Running;
    --lane->Starting;
}
