// The messages shown when a call on a file server the user waits for had no
// answer within the wait: a directory's test (a switch, "Test Path"), a
// settings file's reading, a template's reading.  Each names the wait.  The
// file's or directory's path is the second line.
#ifndef DIRVANE_NO_ANSWER_MESSAGES_H
#define DIRVANE_NO_ANSWER_MESSAGES_H

#include "os/os_services.h"

static_assert(AnswerWaitMilliseconds == 5000, "the messages name the wait");
inline constexpr const char *DirectoryNoAnswerMessage = "Dirvane Error:  The directory did not answer within 5 seconds:";
inline constexpr const char *SettingsNoAnswerMessage =
    "Dirvane Error:  The config file's server did not answer within 5 seconds";
inline constexpr const char *TemplateNoAnswerMessage =
    "Dirvane Error:  The template file's server did not answer within 5 seconds; aborting:";

#endif
