#ifndef DIRVANE_ENVIRONMENT_NAMES_H
#define DIRVANE_ENVIRONMENT_NAMES_H

#include "core/text/ptr_array.h"

// Replaces the names with those of the process's environment variables, in
// the order of the environment block; duplicates stay.
void TakeEnvVarNames(PtrArray &names);

// Takes the names out of one environment block (name=value strings, each
// ended by a null character, the block by an empty string).
void TakeEnvVarNamesFromBlock(PtrArray &names, const char *block);

// Frees every name and empties the array.
void FreeEnvVarNames(PtrArray &names);

#endif
