// The panel and control attributes the host knows, by number.
#ifndef LAYOUTSIM_ATTRIBUTE_NAMES_H
#define LAYOUTSIM_ATTRIBUTE_NAMES_H

namespace layoutsim {

// The attribute's name, or null when the host knows no such attribute.
const char *panelAttributeName(int attribute);
const char *controlAttributeName(int attribute);

}  // namespace layoutsim

#endif
