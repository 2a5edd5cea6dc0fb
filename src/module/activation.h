// The activation functions of the two servers.
#ifndef DIRVANE_ACTIVATION_H
#define DIRVANE_ACTIVATION_H

#include "module/host_interface.h"

// "KX-V_Dirvane": builds the main panel and runs it.
int ManagerActivate(int version, HostLookupFunc lookup, void *local, void *serverData);

// "KX-V_Skipto": builds the main panel unseen and switches to the quick entry.
int QuickSwitchActivate(int version, HostLookupFunc lookup, void *local, void *serverData);

#endif
