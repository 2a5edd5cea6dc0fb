// What a path names before anything is opened: a device rather than a file,
// and whether it is complete on its own.
#ifndef DIRVANE_PATH_KINDS_H
#define DIRVANE_PATH_KINDS_H

#include <string_view>

// True when Windows takes the path for a device whatever folder it names: a
// reserved name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$,
// CONOUT$, in any case, with or without an extension) as its last part, or
// the device space "\\.\" (\\.\COM1, \\.\pipe\x).  A drive in the device
// space or in the long form (\\.\C:\..., \\?\C:\...) names a file on that
// drive, a device only where its last part is a reserved name.
bool IsDevicePath(std::string_view path);

// True when the one part of a path (no separators) is a name Windows keeps
// for a device in every folder: CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to
// LPT9, CONIN$, CONOUT$, in any case, with any extension or trailing blanks.
bool IsDeviceName(std::string_view part);

// True when the path is complete on its own: a drive with its root (C:\), a
// server and share (\\server\share), or a path in the device space or the
// long form (\\.\C:\..., \\?\C:\..., \\?\UNC\server\share).  Any other path depends on a current
// folder or drive.
bool IsFullPath(std::string_view path);

#endif
