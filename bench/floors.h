// The least work each measured run must do, timed in this process: the
// floor the plug-in's figures are compared with.
#ifndef DIRVANE_BENCH_FLOORS_H
#define DIRVANE_BENCH_FLOORS_H

#include "layout/host_interface.h"

#include <cstddef>
#include <string>

// The quick switch's floor: one read of the whole settings file, one scan of
// its lines, one existence test of the marked entry's directory and one
// "ContentDirectory <path>" through the host's generic-command evaluate.
// Milliseconds; throws std::runtime_error when the marked directory is not
// `expected`.
double TimeQuickFloor(const std::string &configPath, const LayoutGeneric &generic, const std::string &expected);

// The manager's floor: the same read and scan, one reading of the
// environment for the variable entries, and one existence test of every
// entry's directory.  Milliseconds; throws std::runtime_error unless all
// `entries` directories were found.
double TimeManagerFloor(const std::string &configPath, std::size_t entries);

#endif
