// The main panel's list commands: "Add", "Add Current", "Duplicate",
// "Remove", "Shift Up" and "Shift Down".  Each keeps the selection, the
// current entry and the quick-switch mark on their entries; a command whose
// condition does not hold does nothing at all.
#ifndef DIRVANE_LIST_COMMANDS_H
#define DIRVANE_LIST_COMMANDS_H

#include "layout/host_interface.h"

void HOST_CALL AddNewEntry(ControlID control, void *userData);
void HOST_CALL AddCurrentEntry(ControlID control, void *userData);
void HOST_CALL DuplicateEntry(ControlID control, void *userData);
void HOST_CALL RemoveSelectedEntry(ControlID control, void *userData);
void HOST_CALL ShiftEntryUp(ControlID control, void *userData);
void HOST_CALL ShiftEntryDown(ControlID control, void *userData);

#endif
