// Placement of one control relative to another, in panel pixels.  Each reads
// the positions through the host when it runs, so the order of calls
// matters; each returns false, doing nothing, when either control is missing.
#ifndef DIRVANE_PLACEMENT_H
#define DIRVANE_PLACEMENT_H

#include "plugin/host/host_services.h"

// Right of the reference (offset from its right edge), tops level.
bool PlaceRightOf(const HostServices &host, ControlID reference, ControlID control, int offset);
// Below the reference: Y = reference bottom + offset - 12 (12 puts it right
// under the reference); X unchanged.
bool PlaceBelow(const HostServices &host, ControlID reference, ControlID control, int offset);
// Takes the reference's X, then as PlaceBelow.
bool PlaceBelowAligned(const HostServices &host, ControlID reference, ControlID control, int offset);
// Lines up the ends of both labels (moving whichever starts further left),
// then as PlaceBelow.
bool PlaceBelowLabelAligned(const HostServices &host, ControlID reference, ControlID control, int offset);

#endif
