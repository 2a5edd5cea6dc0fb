// The lock and condition on Windows: the slim reader/writer lock, taken
// only exclusively, and the condition variable that sleeps on it.
#include "os/os_services.h"

#include <windows.h>

namespace {

static_assert(sizeof(SRWLOCK) == sizeof(void *) && sizeof(CONDITION_VARIABLE) == sizeof(void *));

} // namespace

void SystemLock::lock()
{
    AcquireSRWLockExclusive(reinterpret_cast<SRWLOCK *>(&Word));
}

void SystemLock::unlock()
{
    ReleaseSRWLockExclusive(reinterpret_cast<SRWLOCK *>(&Word));
}

void SystemCondition::NotifyOne()
{
    WakeConditionVariable(reinterpret_cast<CONDITION_VARIABLE *>(&Word));
}

void SystemCondition::NotifyAll()
{
    WakeAllConditionVariable(reinterpret_cast<CONDITION_VARIABLE *>(&Word));
}

bool SystemCondition::WaitOnce(std::unique_lock<SystemLock> &hold, Clock::time_point deadline)
{
    const Clock::time_point now = Clock::now();
    if (now >= deadline)
        return false;
    // Whole milliseconds, rounded up so that a wait never ends before its
    // deadline, and short of INFINITE.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - now).count();
    const DWORD milliseconds = static_cast<DWORD>(std::min<long long>(left, INFINITE - 1));
    SleepConditionVariableSRW(reinterpret_cast<CONDITION_VARIABLE *>(&Word),
                              reinterpret_cast<SRWLOCK *>(&hold.mutex()->Word), milliseconds, 0);
    return true;
}
