// The slow file server's operations: each is passed on to the folder behind
// it, and every lookup is answered late (late_answers.h).
#ifndef SLOW_FS_BACKING_OPERATIONS_H
#define SLOW_FS_BACKING_OPERATIONS_H

#include <fuse.h>

// The operations on the folder open as BACKING.
const struct fuse_operations *backing_operations(int backing);

#endif
