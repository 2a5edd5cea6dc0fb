// A fuzzer runs natively: no Windows.
#include <windows.h>
