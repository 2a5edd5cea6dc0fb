// A program that takes a settings file's lock and holds it until it is told
// to die, then dies at once, without letting go: what a crash in the middle
// of a save leaves.  Usage: hold_lock FILE; prints "held" once it holds the
// lock, then dies at the first line on its standard input (or its end).
#include "os/os_services.h"

#include <windows.h>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const FileLock lock = LockFile(argv[1]);
    if (!lock.Held())
        return 1;
    std::printf("held\n");
    std::fflush(stdout);
    std::string line;
    std::getline(std::cin, line);
    TerminateProcess(GetCurrentProcess(), 3);
    return 3;
}
