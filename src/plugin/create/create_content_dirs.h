#ifndef DIRVANE_CREATE_CONTENT_DIRS_H
#define DIRVANE_CREATE_CONTENT_DIRS_H

#include "layout/host_interface.h"

#include <cstddef>

// The most a progress text may hold, terminator included, the size its
// buffer had: a longer one is refused before anything is made.
inline constexpr std::size_t ProgressTextLimit = 612;

// The "Create Dirs" handler: makes the content root (relative to Layout's
// content directory) and the sub-directories the base chooses, reports the
// progress on the creation status line and, with "Add To List", adds the
// root to the catalogue and selects it.  A root or sub-directory path that
// would not fit a path buffer is refused before anything is made.
void HOST_CALL CreateContentDirs(ControlID control, void *userData);

#endif
