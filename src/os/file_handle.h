// Open files of the system: a handle closed when it goes out of scope, and
// writing all of a text.  Private to the operating-system layer on Windows.
#ifndef DIRVANE_OS_FILE_HANDLE_H
#define DIRVANE_OS_FILE_HANDLE_H

#include "os/os_services.h"

#include <windows.h>

#include <string>
#include <string_view>
#include <utility>

// Closes a file handle when it goes out of scope.
class FileHandle {
public:
    explicit FileHandle(HANDLE handle) : Handle(handle) {}
    ~FileHandle()
    {
        if (Valid())
            CloseHandle(Handle);
    }
    FileHandle(const FileHandle &) = delete;
    FileHandle &operator=(const FileHandle &) = delete;
    bool Valid() const { return Handle != INVALID_HANDLE_VALUE; }
    HANDLE Get() const { return Handle; }
    // Hands the handle over to the caller, who closes it.
    HANDLE Release() { return std::exchange(Handle, INVALID_HANDLE_VALUE); }

private:
    HANDLE Handle;
};

// The most one read or write call moves.
inline constexpr std::size_t IoChunk = 1u << 20;

// Writes every byte, in chunks; false when a write fails or stops.
bool WriteAll(HANDLE file, std::string_view bytes);

// The system's final path of an open file or folder (links followed) in the
// ordinary form; empty when the system will not say.
std::wstring FinalPathOf(HANDLE handle);

// What a system error code means to the user.
FileFault FaultOfError(DWORD error);

#endif
