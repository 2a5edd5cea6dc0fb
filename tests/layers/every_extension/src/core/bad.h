// A core source (.h) that reaches for Windows: the layer check must refuse it.
#include <windows.h>
