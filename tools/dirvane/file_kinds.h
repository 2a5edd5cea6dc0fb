// What a path names when it is no settings file at all: a device, or one
// that depends on a folder unknown to the tool.
#ifndef DIRVANE_FILE_KINDS_H
#define DIRVANE_FILE_KINDS_H

#include <string_view>

// True when Windows takes the path for a device whatever folder it names: a
// reserved name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9, CONIN$,
// CONOUT$, in any case, with or without an extension) as its last part, or
// the device space "\\.\".
bool IsDevicePath(std::string_view path);

// True when the path is complete on its own: a drive with its root (C:\) or
// a server and share (\\server\share).  Any other path depends on a current
// folder or drive.
bool IsFullPath(std::string_view path);

#endif
