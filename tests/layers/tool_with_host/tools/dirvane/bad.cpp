// A tool that reaches for the host interface: the layer check must refuse it.
#include "layout/host_interface.h"
