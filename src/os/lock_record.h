// What a lock file says of its holder, so that a program waiting for the
// lock on any machine can tell who holds it, whether the holder is still
// there, and name it to the user.  Private to the operating-system layer.
#ifndef DIRVANE_OS_LOCK_RECORD_H
#define DIRVANE_OS_LOCK_RECORD_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct LockRecord {
    std::string Machine;         // the Windows installation's own id (its machine GUID)
    std::uint32_t Process = 0;   // the holder's process number on that machine
    std::uint64_t Started = 0;   // when that process started, in the system's time units
    std::string Program;         // the holder's program file, as the user knows it
    std::string User;
    std::string Computer;
    std::string Instance;        // one taking of the lock: random, so no two records are alike
    std::uint64_t Beat = 0;      // raised while the lock is held, so that a record that stays the same means gone

    // The same process on the same machine holds both.
    bool SameHolder(const LockRecord &other) const
    {
        return Machine == other.Machine && Process == other.Process && Started == other.Started;
    }
};

// The record as the lock file holds it: lines of "key value".
std::string LockRecordText(const LockRecord &record);

// The record the bytes hold; none when they are not a whole record (a file
// just made, not yet written, or another program's).
std::optional<LockRecord> ReadLockRecord(std::string_view bytes);

// The holder as a user is told of it: "dirvane.exe, process 4242 of anna
// on the computer WS-ANNA".
std::string HolderDescription(const LockRecord &record);

#endif
