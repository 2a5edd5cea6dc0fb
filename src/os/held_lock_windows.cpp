// A lock file while it is held: a worker writes its record again, beat after
// beat, so that a waiter on any machine sees it change; when let go, the
// worker stops and the file is closed, which deletes it.
#include "os/held_lock.h"

#include "os/file_handle.h"
#include "os/worker_start.h"

namespace {

bool WriteRecord(HANDLE file, const LockRecord &record)
{
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && WriteAll(file, LockRecordText(record)) &&
           SetEndOfFile(file);
}

// Raises the beat until let go.  A beat that cannot be written is tried
// again at the next: the record stays as it was meanwhile.
void Beat(LockBeat &beat)
{
    std::unique_lock<std::mutex> hold(beat.Lock);
    while (!beat.Changed.wait_for(hold, std::chrono::milliseconds(LockBeatMilliseconds),
                                  [&beat] { return beat.Stopped; })) {
        ++beat.Record.Beat;
        WriteRecord(beat.File, beat.Record);
    }
    beat.Ended = true;
    beat.Changed.notify_all();
}

void CloseWhenStopped(LockBeat &beat)
{
    {
        std::unique_lock<std::mutex> hold(beat.Lock);
        beat.Stopped = true;
        beat.Changed.notify_all();
        beat.Changed.wait(hold, [&beat] { return beat.Ended; });
    }
    CloseHandle(beat.File);
}

} // namespace

FileLock::Hold::~Hold()
{
    CloseWhenStopped(*Beat);
}

std::unique_ptr<FileLock::Hold> HoldLockFile(HANDLE made, LockRecord record, FileFault &fault)
{
    auto beat = std::make_shared<LockBeat>(made, std::move(record));
    if (!WriteRecord(made, beat->Record)) {
        fault = FaultOfError(GetLastError());
        CloseHandle(made);
        return nullptr;
    }
    if (!StartWorker([beat] { Beat(*beat); })) {
        fault = FileFault::Other; // no beat to be had: a lock that would look gone is not taken
        CloseHandle(made);
        return nullptr;
    }
    return std::make_unique<FileLock::Hold>(std::move(beat));
}

FileLock::FileLock() = default;
FileLock::FileLock(std::unique_ptr<Hold> holding) : Holding(std::move(holding)) {}
FileLock::FileLock(FileLock &&other) noexcept = default;
FileLock &FileLock::operator=(FileLock &&other) noexcept = default;
FileLock::~FileLock() = default;
