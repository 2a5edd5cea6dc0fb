// How the slow file server answers lookups: each is written to a log and
// answered after a delay; one of anything inside the folder "dead" is held
// until a release file is made or the server's life is over, when it
// unmounts itself.
#ifndef SLOW_FS_LATE_ANSWERS_H
#define SLOW_FS_LATE_ANSWERS_H

#include <stdbool.h>

// Opens the log LOOKUPS (LOOKUPS.release lets the held lookups go, and
// LOOKUPS.released then says so) and starts the watch that lets them go and,
// after LIFETIME seconds, unmounts MOUNTPOINT.  False, with errno, when the
// log cannot be made.
bool start_late_answers(const char *lookups, unsigned delay_milliseconds, unsigned lifetime_seconds,
                        const char *mountpoint);

// Logs the lookup of PATH ("/dead/Team.cfg") and returns when it may be
// answered.
void answer_late(const char *path);

#endif
