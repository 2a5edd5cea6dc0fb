// A file system as a slow or silent file server gives it, for the tests and
// the benchmark.
//
// Serves the folder BACKING at MOUNTPOINT.  Every lookup of a name (and every
// reading of a file's attributes, which is the same call here) answers after
// DELAY milliseconds; a lookup of anything inside the folder "dead" (the
// folder itself answers) never answers until a file LOOKUPS.release is made
// (LOOKUPS.released then says that every such lookup has been let go), or
// until its life of LIFETIME seconds is over, when it unmounts itself.  A
// process cannot end while a lookup of its own is held, so its user makes
// the release file before it ends.  Every name looked up is written, a line
// each, to the file LOOKUPS.
//
// usage: slow_fs BACKING MOUNTPOINT DELAY LIFETIME LOOKUPS
#include "backing_operations.h"
#include "late_answers.h"
#include "parallel_dirops.h"

#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <stdbool.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/stat.h>

// Workers enough for thousands of lookups answering late at once, held ones
// among them; each starts when a request finds none free, and none ends.
static const unsigned most_workers = 10000;

static bool read_count(const char *text, unsigned *count)
{
    char *end;
    errno = 0;
    const unsigned long value = strtoul(text, &end, 10);
    *count = (unsigned)value;
    return errno == 0 && end != text && *end == '\0' && value == *count;
}

static int serve(struct fuse *fuse, const char *mountpoint)
{
    if (fuse_mount(fuse, mountpoint) != 0)
        return 1;
    struct fuse_session *session = fuse_get_session(fuse);
    struct fuse_loop_config *loop = fuse_loop_cfg_create();
    int status = 1;
    if (loop != NULL && ask_for_parallel_dirops(session) == 0 && fuse_set_signal_handlers(session) == 0) {
        fuse_loop_cfg_set_max_threads(loop, most_workers);
        fuse_loop_cfg_set_idle_threads(loop, most_workers);
        status = fuse_loop_mt(fuse, loop) == 0 ? 0 : 1;
        fuse_remove_signal_handlers(session);
    }
    fuse_loop_cfg_destroy(loop);
    fuse_unmount(fuse);
    return status;
}

int main(int argc, char **argv)
{
    unsigned delay, lifetime;
    if (argc != 6 || !read_count(argv[3], &delay) || !read_count(argv[4], &lifetime)) {
        fprintf(stderr, "usage: slow_fs BACKING MOUNTPOINT DELAY LIFETIME LOOKUPS\n");
        return 2;
    }
    const char *mountpoint = argv[2];
    const int backing = open(argv[1], O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (backing == -1) {
        perror(argv[1]);
        return 1;
    }
    if (!start_late_answers(argv[5], delay, lifetime, mountpoint)) {
        perror(argv[5]);
        return 1;
    }
    // Files and folders are made with the modes asked for, the asker's own
    // mask already applied.
    umask(0);
    struct fuse_args arguments = FUSE_ARGS_INIT(1, argv);
    struct fuse *fuse = fuse_new(&arguments, backing_operations(backing), sizeof(struct fuse_operations), NULL);
    fuse_opt_free_args(&arguments);
    if (fuse == NULL)
        return 1;
    const int status = serve(fuse, mountpoint);
    fuse_destroy(fuse);
    return status;
}
