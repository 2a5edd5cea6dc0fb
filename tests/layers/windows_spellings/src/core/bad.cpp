// A core source that reaches for Windows and the system in every spelling: each line must be refused.
#include "windows.h"
#include <WINDOWS.H>
#include <shlwapi.h>
#include "tchar.h"
#include <FileApi.h>
#include <unistd.h>
