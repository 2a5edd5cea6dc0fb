// A fuzzer uses the core alone.
#include "layoutsim/host.h"
