// A core source that reaches for Windows: the layer check must refuse it.
#include <windows.h>
