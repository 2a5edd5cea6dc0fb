// Path texts: directory trees made level by level, joining, roots, component
// positions, separator edits and white-space trims.
//
// Separators are the backslash and the slash; a colon marks a drive and two
// leading backslashes a server and share.  Functions that write into a buffer
// take it as a span (a char array converts by itself) and never write past it:
// a result that does not fit, terminator included, is refused with false and
// the buffer is left as it was.  A buffer without a terminator is refused too.
#pragma once

#include "core/text/text_buffer.h"

#include <cstddef>
#include <span>

// Paths live in the program's working buffers.
inline constexpr std::size_t PathBufferSize = TextBufferSize;

// Makes every missing directory along the path, outermost first, and leaves
// the text ending in a backslash.  A drive or server-and-share root must exist
// and is never made.  False at the first directory that can be neither found
// nor made (those made before stay) or when the backslash does not fit.
bool MakeDirs(std::span<char> path);

// Joins a relative text onto the base directory, in the base buffer.  An
// absolute text replaces the base; leading "..\" or "/" each climb one level.
bool JoinPath(std::span<char> base, const char *relative);

// The drive part with a backslash (C:\ for C:\LW and for C:LW), or the server
// and share with a backslash (\\srv\share\), or an empty text.
bool PathRoot(std::span<char> destination, const char *path);

// Just past the first separator from the position on (past a colon and the
// backslash right after it, when the rest holds a colon); null when none.
const char *NextPathPart(const char *position);

// The last component of the path, pointing into it; null when the path is
// empty or ends in a separator.
const char *LastPathPart(const char *path);

// Appends a backslash unless the text already ends in one.
bool EnsureTrailingBackslash(std::span<char> path);

// Removes one trailing backslash, unless it closes a drive (C:\ stays whole).
void StripTrailingBackslash(std::span<char> path);

// True when the last character is a colon, slash or backslash.
bool EndsWithSeparator(const char *path);

// True when the text holds a colon or begins with two backslashes.
bool IsAbsolutePath(const char *text);

// White space here is space, tab, carriage return and line feed only.
void TrimLeading(std::span<char> text);
void TrimTrailing(std::span<char> text);
void TrimWhite(std::span<char> text);
