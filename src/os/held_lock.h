// A lock file held: open, its record written, and written again while it is
// held.  Private to the operating-system layer on Windows.
#ifndef DIRVANE_OS_HELD_LOCK_H
#define DIRVANE_OS_HELD_LOCK_H

#include "os/lock_record.h"
#include "os/os_services.h"

#include <windows.h>

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

struct FileLock::Hold {
    Hold(HANDLE made, LockRecord record);
    // Stops the beat and closes the lock file, which deletes it.
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

    // Raises the beat until let go.  A beat that cannot be written is tried
    // again at the next: the record stays as it was meanwhile.
    void Beat();

    HANDLE File;
    LockRecord Record;
    std::mutex Lock;
    std::condition_variable Stop;
    bool Stopped = false;
    std::thread Beating;
};

// Writes the record into the lock file just made (the handle, which closing
// deletes) and starts raising its beat every LockBeatMilliseconds; none when
// the record cannot be written, and then the file is closed (so deleted) and
// fault says why.
std::unique_ptr<FileLock::Hold> HoldLockFile(HANDLE made, LockRecord record, FileFault &fault);

#endif
