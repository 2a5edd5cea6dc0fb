/*
 * Creates directories and writes files, turning a failed system call or stream into an exception.
 */
#include "bench_files.h"

#include <windows.h>

#include <fstream>
#include <stdexcept>

void MakeDirectory(const std::string &path)
{
    if (!CreateDirectoryA(path.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        throw std::runtime_error("bench: cannot create " + path);
}

void WriteBytes(const std::string &path, const std::string &bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushing here brings out a write error that the destructor would swallow.
    if (!file.flush())
        throw std::runtime_error("bench: cannot write " + path);
}
