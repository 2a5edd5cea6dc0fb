// A file's lock handed from one owner to another; taking and releasing it
// are the system's (file_lock_windows.cpp, os_services_posix.cpp).
#include "os/file_steps.h"

std::string LockPathOf(const char *path)
{
    return (path && *path ? FileItself(path) : std::string()) + ".lock";
}

FileLock::FileLock(FileLock &&other) noexcept
    : Handle(std::exchange(other.Handle, NoHandle)), LockPath(std::move(other.LockPath))
{
}

FileLock &FileLock::operator=(FileLock &&other) noexcept
{
    if (this != &other) {
        Release();
        Handle = std::exchange(other.Handle, NoHandle);
        LockPath = std::move(other.LockPath);
    }
    return *this;
}

FileLock::~FileLock()
{
    Release();
}
