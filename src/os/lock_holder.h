// This program as a lock's holder, and whether another holder still runs.
// Private to the operating-system layer on Windows.
#ifndef DIRVANE_OS_LOCK_HOLDER_H
#define DIRVANE_OS_LOCK_HOLDER_H

#include "os/lock_record.h"

// The record of a lock this process takes: this machine, this process, its
// program, user and computer, and a new instance; its beat 0.
LockRecord NewRecordOfThisProcess();

// Whether the record's holder is known to be gone: a process of this
// machine that no longer runs (its number free, or taken by a process
// started at another time).  A holder on another machine is never known
// to be gone from here.
bool HolderIsGone(const LockRecord &record);

#endif
