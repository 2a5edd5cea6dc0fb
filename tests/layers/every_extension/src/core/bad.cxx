// A core source (.cxx) that reaches for Windows: the layer check must refuse it.
#include <windows.h>
