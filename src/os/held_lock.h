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

// What the holder and the worker that raises the beat share.
struct LockBeat {
    LockBeat(HANDLE file, LockRecord record) : File(file), Record(std::move(record)) {}

    HANDLE File;
    LockRecord Record;
    std::mutex Lock;
    std::condition_variable Changed;
    bool Stopped = false; // the holder lets go
    bool Ended = false;   // the worker no longer touches the file
};

struct FileLock::Hold {
    explicit Hold(std::shared_ptr<LockBeat> beat) : Beat(std::move(beat)) {}
    // Stops the beat, waits until its worker no longer touches the file,
    // and closes the file, which deletes it.
    ~Hold();
    Hold(const Hold &) = delete;
    Hold &operator=(const Hold &) = delete;

    std::shared_ptr<LockBeat> Beat;
};

// Writes the record into the lock file just made (the handle, which closing
// deletes) and starts raising its beat every LockBeatMilliseconds on a worker
// of its own; none when the record cannot be written or no worker started,
// and then the file is closed (so deleted) and fault says why.
std::unique_ptr<FileLock::Hold> HoldLockFile(HANDLE made, LockRecord record, FileFault &fault);

#endif
