// A core source (.c) that reaches for Windows: the layer check must refuse it.
#include <windows.h>
