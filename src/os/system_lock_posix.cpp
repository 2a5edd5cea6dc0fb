// The lock and condition on POSIX systems: the C++ library's own.
#include "os/os_services.h"

void SystemLock::lock()
{
    Native.lock();
}

void SystemLock::unlock()
{
    Native.unlock();
}

void SystemCondition::NotifyOne()
{
    Native.notify_one();
}

void SystemCondition::NotifyAll()
{
    Native.notify_all();
}

bool SystemCondition::WaitOnce(std::unique_lock<SystemLock> &hold, Clock::time_point deadline)
{
    if (Clock::now() >= deadline)
        return false;
    Native.wait_until(hold, deadline);
    return true;
}
