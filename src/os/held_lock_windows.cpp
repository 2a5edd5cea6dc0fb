// A lock file while it is held: a thread writes its record again, beat after
// beat, so that a waiter on any machine sees it change; when let go, the
// thread stops and the file is closed, which deletes it.
#include "os/held_lock.h"

#include "os/file_handle.h"

#include <system_error>

namespace {

bool WriteRecord(HANDLE file, const LockRecord &record)
{
    LARGE_INTEGER start{};
    return SetFilePointerEx(file, start, nullptr, FILE_BEGIN) && WriteAll(file, LockRecordText(record)) &&
           SetEndOfFile(file);
}

} // namespace

FileLock::Hold::Hold(HANDLE made, LockRecord record) : File(made), Record(std::move(record)) {}

FileLock::Hold::~Hold()
{
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Stopped = true;
    }
    Stop.notify_one();
    if (Beating.joinable())
        Beating.join();
    CloseHandle(File);
}

void FileLock::Hold::Beat()
{
    std::unique_lock<std::mutex> hold(Lock);
    while (!Stop.wait_for(hold, std::chrono::milliseconds(LockBeatMilliseconds), [this] { return Stopped; })) {
        ++Record.Beat;
        WriteRecord(File, Record);
    }
}

std::unique_ptr<FileLock::Hold> HoldLockFile(HANDLE made, LockRecord record, FileFault &fault)
{
    auto held = std::make_unique<FileLock::Hold>(made, std::move(record));
    if (!WriteRecord(made, held->Record)) {
        fault = FaultOfError(GetLastError());
        return nullptr;
    }
    try {
        held->Beating = std::thread([hold = held.get()] { hold->Beat(); });
    } catch (const std::system_error &) {
        fault = FileFault::Other; // no thread to be had: a lock that would look gone is not taken
        return nullptr;
    }
    return held;
}

FileLock::FileLock() = default;
FileLock::FileLock(std::unique_ptr<Hold> holding) : Holding(std::move(holding)) {}
FileLock::FileLock(FileLock &&other) noexcept = default;
FileLock &FileLock::operator=(FileLock &&other) noexcept = default;
FileLock::~FileLock() = default;
