// dirvane.exe uses the core alone.
#include <layoutsim/host.h>
