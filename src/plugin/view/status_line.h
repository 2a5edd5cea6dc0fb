// The one-line message canvas under the main panel's editing block.
#ifndef DIRVANE_STATUS_LINE_H
#define DIRVANE_STATUS_LINE_H

#include "layout/host_interface.h"

struct PluginState;

// The user-draw callback of the status canvas: a coloured bar with the
// message (or the welcome text when there is none).
void HOST_CALL DrawStatus(ControlID canvas, void *userData, int drawMode);

// Replaces the message (none for a missing or empty text) and redraws it at
// once while the panel is open (the panel draws it when it opens).
void SetStatus(PluginState &state, const char *text, bool ok);

#endif
