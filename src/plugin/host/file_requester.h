// Layout's file requester, asked for one file to load.
#ifndef DIRVANE_FILE_REQUESTER_H
#define DIRVANE_FILE_REQUESTER_H

#include "plugin/host/host_services.h"

#include <string>

// What the user did with the requester.
struct FileChoice {
    enum Outcome { Chosen, Cancelled, Failed, NotCarried } What = Failed;
    // The chosen file's full path in UTF-8; for NotCarried, as the host gave
    // it, with "?" for the characters its code page could not carry.
    std::string Path;
};

// Opens the host's requester of its era ("File Request 2" up to 2018, "File
// Request 3" from 2020) to load one file of the type ("Scenes"), starting in
// the folder.  Failed when the host offers none, refuses the request or
// gives back a path its buffer could not hold whole; NotCarried when the
// host's code page could not carry the chosen path.
FileChoice RequestFileToLoad(const HostServices &host, const char *title, const char *fileType,
                             const std::string &startFolder);

#endif
