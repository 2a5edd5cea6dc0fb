// Paths as the system's wide calls take them.  Private to the
// operating-system layer on Windows.
#ifndef DIRVANE_OS_SYSTEM_PATH_H
#define DIRVANE_OS_SYSTEM_PATH_H

#include <optional>
#include <string>

// The UTF-8 path for a wide call: as given, in UTF-16, when its full path
// fits the ordinary form; otherwise the long form of its full path
// (\\?\C:\..., \\?\UNC\server\share\...), which has no length limit.  The
// full path is the system's (relative to the current directory, with '/'
// and ".." resolved).  None for null or a text that is not valid UTF-8.
std::optional<std::wstring> SystemPath(const char *path);

// The system's full path of the path; none when it cannot be had.
std::optional<std::wstring> FullPathOf(const std::wstring &path);

// The path without the long form's prefix: \\?\C:\... as C:\...,
// \\?\UNC\server\... as \\server\...; any other path as it is.
std::wstring OrdinaryForm(std::wstring path);

#endif
