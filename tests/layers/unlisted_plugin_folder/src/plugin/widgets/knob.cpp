// A source in a plug-in folder with no place in the layer order: it must be reported.
#include "plugin/widgets/knob.h"
