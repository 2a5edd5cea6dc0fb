// Paths as LightWave writes them in scene and object files, resolved as
// Layout resolves them, and whether one lies in a directory.
#ifndef DIRVANE_WRITTEN_PATH_H
#define DIRVANE_WRITTEN_PATH_H

#include <optional>
#include <string>
#include <string_view>

// The full path the written one leads to, given the content directory (a
// full path):
// - a drive letter and a colon, with or without a separator after it
//   ("X:rest", "X:\rest", "X:/rest"): that drive's root, then the rest;
// - a server and share ("\\server\share\rest"): as it is;
// - anything else: relative to the content directory, a leading separator
//   included (LightWave's own file functions call "/path" relative).
// '/' and '\' alike; "." is dropped and ".." takes back one folder, never
// past the root; the result separates with '\'.  None for a text that is no
// path: empty, holding a NUL, naming a device other than a drive letter
// ("Macintosh HD:"), or with a content directory that is not a full path.
std::optional<std::string> ResolveWrittenPath(std::string_view contentDirectory, std::string_view written);

// The full path in the form ResolveWrittenPath gives (separators, "." and
// ".." as above); none when it is not a full path.
std::optional<std::string> NormalFullPath(std::string_view path);

// Whether the path is the directory or lies in it, both full paths in the
// form ResolveWrittenPath gives: compared part by part, letter case
// ignored as Windows ignores it.
bool PathIsInside(std::string_view path, std::string_view directory);

#endif
