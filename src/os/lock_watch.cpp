#include "os/lock_watch.h"

#include "os/lock_holder.h"
#include "os/os_services.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace {

using Clock = LockWatch::Clock;

// What the process last saw of a lock's record, and since when unchanged.
struct RecordSeen {
    std::string LockPath;
    std::string Bytes;
    Clock::time_point Since;
    Clock::time_point Last;
};

// Longer than any pause between two looks of one wait, on a loaded machine
// too, yet far shorter than the stale bound: a gap this long means the
// bytes were not watched meanwhile.
constexpr auto WatchedWithoutABreak = std::chrono::milliseconds(3 * LockBeatMilliseconds);

// A process waits for the locks of a few files at most.
std::mutex SeenLock;
std::vector<RecordSeen> &Seen()
{
    static std::vector<RecordSeen> seen;
    return seen;
}

std::vector<RecordSeen>::iterator SeenOf(const std::string &lockPath)
{
    return std::find_if(Seen().begin(), Seen().end(),
                        [&lockPath](const RecordSeen &seen) { return seen.LockPath == lockPath; });
}

// How long the bytes have stayed the same, as far as the process knows.
Clock::duration Unchanged(const std::string &lockPath, const std::string &bytes, bool isRecord)
{
    const Clock::time_point now = Clock::now();
    const std::lock_guard<std::mutex> hold(SeenLock);
    auto seen = SeenOf(lockPath);
    if (seen == Seen().end())
        seen = Seen().insert(Seen().end(), RecordSeen{lockPath, bytes, now, now});
    RecordSeen &record = *seen;
    if (record.Bytes != bytes || (!isRecord && now - record.Last > WatchedWithoutABreak))
        record = {lockPath, bytes, now, now};
    record.Last = now;
    return now - record.Since;
}

} // namespace

LockWatch::Sight LockWatch::See(const std::optional<std::string> &bytes)
{
    Sight sight;
    const std::optional<LockRecord> record = bytes ? ReadLockRecord(*bytes) : std::nullopt;
    const Clock::duration unchanged = bytes ? Unchanged(LockPath, *bytes, record.has_value()) : Clock::duration{};
    // A holder of this machine that ended has its lock deleted by the system
    // at once; one still there a beat later was left by a crash of the
    // system itself.  Anyone else's lock is gone when its beat stopped.
    const bool ended = record && HolderIsGone(*record);
    if (unchanged >= std::chrono::milliseconds(ended ? LockBeatMilliseconds : StaleLockMilliseconds)) {
        sight.Gone = true;
        return sight;
    }
    sight.Holder = record ? HolderDescription(*record) : std::string();
    const bool sameHolder = record && HolderSeen ? record->SameHolder(*HolderSeen) : !record && !HolderSeen;
    const Clock::time_point now = Clock::now();
    if (!SeenOnce || !sameHolder) {
        sight.NewHolder = SeenOnce;
        SeenOnce = true;
        HolderSeen = record;
        HolderSince = now;
    }
    sight.HeldFor = now - HolderSince;
    return sight;
}

bool LockWatch::TakingOverIsStale(const std::string &takingOverPath)
{
    return Unchanged(takingOverPath, {}, false) >= std::chrono::milliseconds(StaleLockMilliseconds);
}

void LockWatch::Forget()
{
    const std::lock_guard<std::mutex> hold(SeenLock);
    if (const auto seen = SeenOf(LockPath); seen != Seen().end())
        Seen().erase(seen);
}
