// Making the benchmark's folders and files; each throws std::runtime_error
// naming the path when it cannot.
#ifndef DIRVANE_BENCH_FILES_H
#define DIRVANE_BENCH_FILES_H

#include <string>

// The folder, unless it is there already.
void MakeDirectory(const std::string &path);

// The file with exactly these bytes.
void WriteBytes(const std::string &path, const std::string &bytes);

#endif
