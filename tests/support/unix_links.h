// Symbolic links and named pipes as a user makes them on the file server under Wine: a real
// link of the system Wine runs on, made with its own ln, which Wine's own
// link call does not make.
#pragma once

#include <string>

// The path on the system Wine runs on, through Wine's own export; empty
// when not under Wine.
std::string UnixPathOf(const std::string &path);

// Makes link (a Windows path) a symbolic link to target (a Windows path);
// false when it cannot (not under Wine, or ln failed).
bool MakeSymbolicLink(const std::string &link, const std::string &target);

// Makes a named pipe (a FIFO) of the system Wine runs on at the path (a
// Windows path); false when it cannot.
bool MakeNamedPipe(const std::string &path);
