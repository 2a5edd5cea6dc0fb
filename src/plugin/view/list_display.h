// What the main panel's list and variable popup show, as host callbacks.
#ifndef DIRVANE_LIST_DISPLAY_H
#define DIRVANE_LIST_DISPLAY_H

#include "layout/host_interface.h"

#include <cstddef>

// The "At" cell of a variable entry holds at most one less than this many
// bytes; a longer text is cut at its end.
constexpr std::size_t AtCellBufferSize = 1024;

// "Available Content Dirs": one row per catalogue entry, five columns.
int HOST_CALL EntryRowCount(void *userData);
const char *HOST_CALL EntryCellText(void *userData, int row, int column);
int HOST_CALL EntryColumnWidth(void *userData, int column);

// The variable popup: the names taken from the environment at activation.
int HOST_CALL EnvVarCount(void *userData);
const char *HOST_CALL EnvVarName(void *userData, int index);

#endif
