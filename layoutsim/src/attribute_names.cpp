/*
 * Translates attribute numbers into the words used in reports, by indexing one table for panels
 * and one for controls. Both lookups share a bounds check that yields null for a number outside
 * the table.
 */
#include "attribute_names.h"

#include <iterator>

#include "layout/host_interface.h"

namespace layoutsim {

namespace {

const char *const kPanelAttributes[] = {
    "X", "Y", "W", "H", "mouse X", "mouse Y", "flags", "user draw", "user activate", "user open", "user close",
    "title", "user data", "user keys", "instance", "mouse button", "mouse move", "panel functions", "version",
    "result", "host display", "key-ups", "qualifiers", "to front"};
// Position is the attribute number, so 4 is "mouse X". This catches a missing or extra name, but
// not two names swapped.
static_assert(std::size(kPanelAttributes) == PAN_TO_FRONT + 1);

const char *const kControlAttributes[] = {
    "X", "Y", "W", "H", "value", "hot X", "hot Y", "hot W", "hot H", "label width", "mouse X", "mouse Y", "flags",
    "user draw", "user event", "label", "user data", "panel", "panel functions", "range min", "range max",
    "activate"};
static_assert(std::size(kControlAttributes) == CTL_ACTIVATE + 1);

template <std::size_t N>
const char *nameIn(const char *const (&names)[N], int attribute)
{
    // The sign is tested before the cast, which would turn a negative number into a huge index.
    return attribute >= 0 && static_cast<std::size_t>(attribute) < N ? names[attribute] : nullptr;
}

}  // namespace

const char *panelAttributeName(int attribute)
{
    return nameIn(kPanelAttributes, attribute);
}

const char *controlAttributeName(int attribute)
{
    return nameIn(kControlAttributes, attribute);
}

}  // namespace layoutsim
