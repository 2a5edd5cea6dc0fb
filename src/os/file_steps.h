// The system's part of a safe replacement, for the one portable procedure
// that strings the steps together.  Private to the operating-system layer.
#ifndef DIRVANE_OS_FILE_STEPS_H
#define DIRVANE_OS_FILE_STEPS_H

#include "os/os_services.h"

#include <string>
#include <string_view>

// The file itself that the path names: where the path is a symbolic link
// (or a chain of them) to a file, the path of that file; otherwise, also
// when nothing is there yet, the path as given.  A replacement and a lock
// act on the file itself, so a link stays a link and its file is the one
// changed.
std::string FileItself(const char *path);

// Creates the file, which must not exist yet, writes the bytes and flushes
// them to the disk.  None when all went well, otherwise the step that failed
// (CreateTemporary or Write) with why in fault; a file created before a
// failure stays for the caller to remove.
ReplaceFault WriteNewFile(const std::string &path, std::string_view bytes, FileFault &fault);

// Puts the written file in the target's place in one step, trying again for
// a while when another program has the target open: an existing target's
// attributes carry over; a read-only target or a directory is never replaced.
// On failure, why is in fault.
bool PutInPlace(const std::string &written, const char *target, FileFault &fault);

// 16 hexadecimal digits from the system's random source: 64 bits.
std::string RandomDigits();

// A name beside the path that no other save will meet, in this process,
// another or on another machine: 64 bits from the system's random source,
// not the process number, which the system hands out again.  The name says
// what the file is: FILE.~dirvane-<16 hex digits>.tmp.
std::string TemporaryNameFor(const std::string &path);

// Whether the name (of a file in the same folder) is one TemporaryNameFor
// gives for the file of that name; names are compared as written, in their
// letter case.
bool IsTemporaryNameOf(std::string_view name, std::string_view fileName);

// Removes a file; nothing happens when it is not there.
void RemoveFile(const std::string &path);

// The two steps that write and put in place, taken by the procedure below.
struct ReplaceSteps {
    ReplaceFault (*WriteNewFile)(const std::string &path, std::string_view bytes, FileFault &fault);
    bool (*PutInPlace)(const std::string &written, const char *target, FileFault &fault);
};

// What ReplaceFileContents does, over the given steps: writes a temporary
// file beside the target and puts it in place, removing it on any failure.
bool ReplaceThroughSteps(const ReplaceSteps &steps, const char *path, std::string_view bytes, ReplaceFault *failedAt,
                         FileFault *fault);

#endif
