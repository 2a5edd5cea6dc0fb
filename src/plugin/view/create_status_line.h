// The creation panel's status canvas: an instruction, the progress of a run
// as a bar with a text, or a failure on red.
#ifndef DIRVANE_CREATE_STATUS_LINE_H
#define DIRVANE_CREATE_STATUS_LINE_H

#include "layout/host_interface.h"

struct PluginState;

// The user-draw callback of the creation status canvas.
void HOST_CALL DrawCreateStatus(ControlID canvas, void *userData, int drawMode);

// Sets the creation status (none for a missing or empty text; a negative
// progress marks a failure) and redraws the canvas at once while the panel
// is open (the panel draws it when it opens).
void SetCreateStatus(PluginState &state, const char *text, float progress);

#endif
