// The switch: Layout's content directory becomes the selected entry's.
#ifndef DIRVANE_SWITCH_TO_SELECTED_H
#define DIRVANE_SWITCH_TO_SELECTED_H

#include "core/catalogue/content_dir_entry.h"
#include "layout/host_interface.h"

#include <cstddef>
#include <optional>
#include <string>

// The most the command line and the status text may hold, terminator
// included, the size Layout's command buffer had: a longer directory is
// refused with a message rather than cut.
inline constexpr std::size_t SwitchTextLimit = 612;

struct PluginState;

// The switch to the selected entry, also run when the manager panel closes.
// Checks the selection, resolves the entry, tests its directory, has Layout
// evaluate "ContentDirectory <path>" and checks that Layout's content
// directory changed; every failure is shown in a message box and on the
// status line, and leaves Layout as it was.  With an empty catalogue it
// does nothing.
void SwitchToSelected(PluginState &state);

// The same as the "Set Content Directory" callback.
void HOST_CALL SwitchToSelected(ControlID control, void *userData);

// The same switch to one entry, whatever the list holds, for the quick
// switch and the scene servers: a null entry is refused as the missing
// selection.  True when Layout's content directory is now the entry's.
bool SwitchToEntry(PluginState &state, const ContentDirEntry *entry);

// True when the host's directory is the path, in any letter case and with
// or without a closing backslash.
bool NamesDirectory(const std::optional<std::string> &directory, const std::string &path);

#endif
