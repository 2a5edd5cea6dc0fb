// A waiter's watch on a lock another program holds: who holds it, for how
// long, and whether the holder is gone.  Private to the operating-system
// layer on Windows.
#ifndef DIRVANE_OS_LOCK_WATCH_H
#define DIRVANE_OS_LOCK_WATCH_H

#include "os/lock_record.h"

#include <chrono>
#include <optional>
#include <string>

class LockWatch {
public:
    using Clock = std::chrono::steady_clock;

    explicit LockWatch(std::string lockPath) : LockPath(std::move(lockPath)) {}

    struct Sight {
        bool Gone = false;         // the holder is gone: the lock is to be taken over
        std::string Holder;        // the holder as its record names it; empty when unknown
        Clock::duration HeldFor{}; // how long this watch has seen the same holder keep it
        bool NewHolder = false;    // another holder than at the sight before
    };

    // What the lock file's record (none: it could not be read) shows.  A
    // record's sameness is remembered for the process, over every watch of
    // the lock, so that waits that each end before the bound still find a
    // lock a dead machine left: a record naming one taking of the lock
    // counts as the same however long ago it was last seen; bytes that are
    // no record (a lock file just made, not yet written) only while watched
    // without a break.
    Sight See(const std::optional<std::string> &record);

    // Whether the file that marks a takeover in progress, seen there now,
    // has been seen there, watched without a break, for longer than any
    // takeover lasts: its taker died in the middle.
    static bool TakingOverIsStale(const std::string &takingOverPath);

    // The lock was taken: what was seen of it no longer counts.
    void Forget();

private:
    std::string LockPath;
    std::optional<LockRecord> HolderSeen; // who held it at the sight before; none when unknown
    bool SeenOnce = false;
    Clock::time_point HolderSince;
};

#endif
