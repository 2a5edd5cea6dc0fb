// A module that, like the plug-in, carries its own copy of the operating-
// system services and leaves a call out on a worker: the call waits for the
// event the test gives, its caller has long stopped waiting for it, and the
// test unloads the module meanwhile.
#include "os/os_services.h"

#include <windows.h>

// Starts a call held until the gate is set, waits a moment for it and
// gives up; true when it answered all the same.
extern "C" __declspec(dllexport) bool StartHeldCall(HANDLE gate)
{
    return AnswerWithin<bool>(50, [gate] { return WaitForSingleObject(gate, INFINITE) == WAIT_OBJECT_0; })
        .has_value();
}
