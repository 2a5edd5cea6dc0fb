// The edits of the selected entry's fields on the main panel, and "Test
// Path".  Each acts only when an entry is selected.
#ifndef DIRVANE_ENTRY_FIELDS_H
#define DIRVANE_ENTRY_FIELDS_H

#include "layout/host_interface.h"

void HOST_CALL ApplyComment(ControlID control, void *userData);
void HOST_CALL ApplySkiptoMark(ControlID control, void *userData);
void HOST_CALL ApplyEntryPath(ControlID control, void *userData);
void HOST_CALL ApplyEntryMode(ControlID control, void *userData);
void HOST_CALL ApplyEnvVar(ControlID control, void *userData);
void HOST_CALL ApplyEnvVarChoice(ControlID control, void *userData);
void HOST_CALL TestEntryPath(ControlID control, void *userData);

#endif
