/*
 * Stands between the FUSE session and its device to change a single answer. The read hook
 * remembers the id of the FUSE_INIT request, and the write hook sets the parallel flag in the
 * answer bearing that id; other traffic passes unchanged. The hooks have to be in place before the
 * session reads its first request.
 */
#include "parallel_dirops.h"

#include <linux/fuse.h>
#include <stdatomic.h>
#include <stddef.h>
#include <stdint.h>
#include <sys/uio.h>
#include <unistd.h>

// The kernel's first request (FUSE_INIT), until it is answered; 0 before and after.
static _Atomic uint64_t init_request;

static ssize_t read_request(int device, void *buffer, size_t size, void *unused)
{
    (void)unused;
    const ssize_t read_size = read(device, buffer, size);
    const struct fuse_in_header *request = buffer;
    if (read_size >= (ssize_t)sizeof *request && request->opcode == FUSE_INIT)
        init_request = request->unique;
    return read_size;
}

static ssize_t write_answer(int device, struct iovec *parts, int count, void *unused)
{
    (void)unused;
    const struct fuse_out_header *header = parts[0].iov_base;
    if (init_request != 0 && header->unique == init_request) {
        init_request = 0;
        // An error answer, or one too short to contain the whole flags field, is sent as it
        // stands.
        if (header->error == 0 && count > 1 &&
            parts[1].iov_len >= offsetof(struct fuse_init_out, flags) + sizeof(uint32_t))
            ((struct fuse_init_out *)parts[1].iov_base)->flags |= FUSE_PARALLEL_DIROPS;
    }
    return writev(device, parts, count);
}

int ask_for_parallel_dirops(struct fuse_session *session)
{
    static const struct fuse_custom_io passing_through = {.writev = write_answer, .read = read_request};
    return fuse_session_custom_io(session, &passing_through, fuse_session_fd(session));
}
