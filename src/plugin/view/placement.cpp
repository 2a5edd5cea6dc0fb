#include "plugin/view/placement.h"

namespace {

// The offsets count from a line this far above the reference's bottom: an
// offset of 12 puts the control right under the reference, and a smaller
// one lets the two overlap, as the panels' layouts were drawn up.
constexpr int BelowOrigin = 12;

} // namespace

bool PlaceRightOf(const HostServices &host, ControlID reference, ControlID control, int offset)
{
    if (!reference || !control)
        return false;
    MoveControl(host, control, GetControlInt(host, reference, CTL_X) + GetControlInt(host, reference, CTL_W) + offset, GetControlInt(host, reference, CTL_Y));
    return true;
}

bool PlaceBelow(const HostServices &host, ControlID reference, ControlID control, int offset)
{
    if (!reference || !control)
        return false;
    MoveControl(host, control, GetControlInt(host, control, CTL_X), GetControlInt(host, reference, CTL_Y) + GetControlInt(host, reference, CTL_H) + offset - BelowOrigin);
    return true;
}

bool PlaceBelowAligned(const HostServices &host, ControlID reference, ControlID control, int offset)
{
    if (!reference || !control)
        return false;
    MoveControl(host, control, GetControlInt(host, reference, CTL_X), GetControlInt(host, control, CTL_Y));
    return PlaceBelow(host, reference, control, offset);
}

bool PlaceBelowLabelAligned(const HostServices &host, ControlID reference, ControlID control, int offset)
{
    if (!reference || !control)
        return false;
    const int referenceX = GetControlInt(host, reference, CTL_X);
    const int referenceLabel = GetControlInt(host, reference, CTL_LABEL_WIDTH);
    const int label = GetControlInt(host, control, CTL_LABEL_WIDTH);
    if (referenceLabel > label) {
        MoveControl(host, control, referenceX + referenceLabel - label, GetControlInt(host, control, CTL_Y));
    } else {
        MoveControl(host, control, referenceX, GetControlInt(host, control, CTL_Y));
        MoveControl(host, reference, referenceX + label - referenceLabel, GetControlInt(host, reference, CTL_Y));
    }
    return PlaceBelow(host, reference, control, offset);
}
