// A plug-in folder that climbs with ".." into a folder above it: it must be refused.
#include "../panels/main/main_panel.h"
