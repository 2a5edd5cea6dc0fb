#ifndef DIRVANE_SELECT_CURRENT_ENTRY_H
#define DIRVANE_SELECT_CURRENT_ENTRY_H

#include "layout/host_interface.h"

struct PluginState;

// What the current-entry lookup does with the entry it finds.
enum class CurrentEntryUse {
    SelectInList, // also selects it in the list
    DisplayOnly,  // only names it in "Current Content"
};

// Finds the first entry whose directory is Layout's content directory
// (ignoring case) and shows its name in "Current Content"; selects it in the
// list when asked to.
void SelectCurrentEntry(PluginState &state, CurrentEntryUse use);

// The "Select" handler: the lookup, selecting in the list.
void HOST_CALL SelectCurrentEntry(ControlID control, void *userData);

#endif
