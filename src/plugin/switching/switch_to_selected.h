// The switch: Layout's content directory becomes the selected entry's.
#ifndef DIRVANE_SWITCH_TO_SELECTED_H
#define DIRVANE_SWITCH_TO_SELECTED_H

#include "core/catalogue/content_dir_entry.h"
#include "layout/host_interface.h"

#include <cstddef>

// The command and the status text are formatted into a buffer of this size:
// a longer directory is refused with a message rather than cut.
inline constexpr std::size_t SwitchTextBufferSize = 612;

// The "Set Content Directory" handler, also run when the manager panel
// closes.  Checks the selection, resolves the entry, tests
// its directory and has Layout evaluate "ContentDirectory <path>"; every
// failure is shown in a message box and on the status line, and leaves
// Layout as it was.  With an empty catalogue it does nothing.
void HOST_CALL SwitchToSelected(ControlID control, void *userData);

// The same switch to one entry, whatever the list holds, for the quick
// switch: a null entry is refused as the missing selection.
void SwitchToEntry(const ContentDirEntry *entry);

#endif
