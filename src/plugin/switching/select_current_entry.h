#ifndef DIRVANE_SELECT_CURRENT_ENTRY_H
#define DIRVANE_SELECT_CURRENT_ENTRY_H

#include "layout/host_interface.h"

#include <cstdint>

// User data that asks SelectCurrentEntry only to show the current entry,
// leaving the list's selection alone.
void *const DisplayOnly = reinterpret_cast<void *>(static_cast<std::intptr_t>(-1));

// The "Select" handler: finds the first entry whose directory is Layout's
// content directory (ignoring case), shows its name in "Current Content"
// and, unless asked for display only, selects it in the list.
void HOST_CALL SelectCurrentEntry(ControlID control, void *userData);

#endif
