#include "plugin/view/placement.h"

#include "plugin/state/plugin_state.h"

namespace {

int Get(ControlID control, int attribute)
{
    return GetControlInt(*ActiveState, control, attribute);
}

void Move(ControlID control, int x, int y)
{
    MoveControl(*ActiveState, control, x, y);
}

bool BothPresent(ControlID reference, ControlID control)
{
    return ActiveState && reference && control;
}

} // namespace

bool PlaceRightOf(ControlID reference, ControlID control, int offset)
{
    if (!BothPresent(reference, control))
        return false;
    Move(control, Get(reference, CTL_X) + Get(reference, CTL_W) + offset, Get(reference, CTL_Y));
    return true;
}

bool PlaceBelow(ControlID reference, ControlID control, int offset)
{
    if (!BothPresent(reference, control))
        return false;
    Move(control, Get(control, CTL_X), Get(reference, CTL_Y) + Get(reference, CTL_H) + offset - 12);
    return true;
}

bool PlaceBelowAligned(ControlID reference, ControlID control, int offset)
{
    if (!BothPresent(reference, control))
        return false;
    Move(control, Get(reference, CTL_X), Get(control, CTL_Y));
    return PlaceBelow(reference, control, offset);
}

bool PlaceBelowLabelAligned(ControlID reference, ControlID control, int offset)
{
    if (!BothPresent(reference, control))
        return false;
    const int referenceX = Get(reference, CTL_X);
    const int referenceLabel = Get(reference, CTL_LABEL_WIDTH);
    const int label = Get(control, CTL_LABEL_WIDTH);
    if (referenceLabel > label) {
        Move(control, referenceX + referenceLabel - label, Get(control, CTL_Y));
    } else {
        Move(control, referenceX, Get(control, CTL_Y));
        Move(reference, referenceX + label - referenceLabel, Get(reference, CTL_Y));
    }
    return PlaceBelow(reference, control, offset);
}
