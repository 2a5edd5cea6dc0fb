// Parallel lookups in one folder.  libfuse 3.14 (Debian 12's) never asks the
// kernel for them, whatever the file system wants: its answer to the kernel's
// first request leaves FUSE_PARALLEL_DIROPS out, and the kernel then looks up
// the names of a folder it has not met one at a time.
#ifndef SLOW_FS_PARALLEL_DIROPS_H
#define SLOW_FS_PARALLEL_DIROPS_H

#include <fuse_lowlevel.h>

// Has the mounted session's answer to that request ask for them.  Zero, or
// the error negated.
int ask_for_parallel_dirops(struct fuse_session *session);

#endif
