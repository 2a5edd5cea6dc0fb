// Starting a worker on POSIX systems: a detached thread.
#include "os/worker_start.h"

#include <system_error>
#include <thread>

bool StartWorker(std::function<void()> body)
{
    try {
        std::thread(std::move(body)).detach();
        return true;
    } catch (const std::system_error &) { // the system has no thread to give
        return false;
    }
}
