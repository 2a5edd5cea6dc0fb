// Where a file's lock file is; taking and holding it are the system's
// (file_lock_windows.cpp, os_services_posix.cpp).
#include "os/file_steps.h"

std::string LockPathOf(const char *path)
{
    return (path && *path ? FileItself(path) : std::string()) + ".lock";
}
