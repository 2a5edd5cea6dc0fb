// The activation functions of the generic-command servers.
#ifndef DIRVANE_ACTIVATION_H
#define DIRVANE_ACTIVATION_H

#include "layout/host_interface.h"

// "KX-V_Dirvane": builds the main panel, loads the stored catalogue into it,
// selects the entry of Layout's content directory and runs the panel.
int HOST_CALL ManagerActivate(int version, HostLookupFunc lookup, void *local, void *serverData);

// "KX-V_Skipto": builds the main panel unseen and switches to the entry the
// stored catalogue marks for the quick switch.
int HOST_CALL QuickSwitchActivate(int version, HostLookupFunc lookup, void *local, void *serverData);

// "KX-V_SceneLoad": asks for a scene in Layout's file requester and loads it
// in the content directory of the catalogue entry that holds it.
int HOST_CALL SceneLoadActivate(int version, HostLookupFunc lookup, void *local, void *serverData);

#endif
