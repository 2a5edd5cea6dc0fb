// The message shown when a directory's test the user asked for (a switch,
// "Test Path") had no answer within the wait: the path is its second line.
#ifndef DIRVANE_DIRECTORY_NO_ANSWER_H
#define DIRVANE_DIRECTORY_NO_ANSWER_H

#include "os/os_services.h"

static_assert(AnswerWaitMilliseconds == 5000, "the message names the wait");
inline constexpr const char *DirectoryNoAnswerMessage = "Dirvane Error:  The directory did not answer within 5 seconds:";

#endif
