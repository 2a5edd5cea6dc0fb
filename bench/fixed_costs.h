// Costs the measured runs carry whatever their catalogue holds: layoutsim's
// own activation, and the growth of the plug-in's catalogue array.
#ifndef DIRVANE_BENCH_FIXED_COSTS_H
#define DIRVANE_BENCH_FIXED_COSTS_H

#include <cstddef>

// layoutsim running a server that returns at once: a fresh Host's start
// until it has finished (the UI thread's start and the hand-over).  Milliseconds.
double TimeEmptyActivation();

// Appending `entries` pointers to a PtrArray: from its initial capacity,
// growing by its step of 10 whenever full, as the catalogue does; or with
// every slot allocated first.  Milliseconds.
double TimePtrArrayAppends(std::size_t entries, bool allocateFirst);

#endif
