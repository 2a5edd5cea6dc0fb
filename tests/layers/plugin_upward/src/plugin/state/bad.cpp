// A base folder that includes a panel above it: the layer check must refuse it.
#include "plugin/panels/main/main_panel.h"
