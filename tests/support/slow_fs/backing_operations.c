/*
 * Passes file system requests on to a real folder, held as one open descriptor, and gives results
 * back in FUSE's form: zero or a count on success, a negated errno on failure. Requests by name go
 * through calls relative to that descriptor; requests on an open file use the descriptor that open
 * or create stored in its handle and that release closes. Only the attribute request goes through
 * answer_late, which is where a lookup gets its delay. backing_operations has to run before the
 * first request is served.
 */
#include "backing_operations.h"

#include "late_answers.h"

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

static int backing = -1;

// The file system's path ("/a/b", "/") inside the backing folder ("a/b", ".").
static const char *inside(const char *path)
{
    // The leading slash has to go: given an absolute path, the *at calls ignore the folder's
    // descriptor and would reach the machine's own root. The root itself would become an empty
    // name, hence ".".
    return path[1] == '\0' ? "." : path + 1;
}

static int descriptor(const struct fuse_file_info *file)
{
    return (int)file->fh;
}

// A system call's result as the file system gives it: 0, or the error negated.
static int answer(int result)
{
    return result == -1 ? -errno : 0;
}

// A short count is passed on as it is; only -1 becomes an error.
static int answer_size(ssize_t result)
{
    return result == -1 ? -errno : (int)result;
}

static int answer_opened(int opened, struct fuse_file_info *file)
{
    if (opened == -1)
        return -errno;
    // The descriptor travels in the handle from here until slow_release closes it.
    file->fh = (uint64_t)opened;
    return 0;
}

static void *slow_init(struct fuse_conn_info *connection, struct fuse_config *config)
{
    (void)connection;
    // No caching of names or attributes: every lookup reaches the server.
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    // An open file is used by its descriptor alone, so one removed while
    // open needs no hidden stand-in in the backing folder.
    config->hard_remove = 1;
    return NULL;
}

// The attributes of an open file of the backing folder whose name is gone
// come without a path.
static int slow_getattr(const char *path, struct stat *attributes, struct fuse_file_info *file)
{
    // Waits before asking, so the attributes are those the file has after the delay, not before
    // it.
    if (path != NULL)
        answer_late(path);
    // A symbolic link is described itself, not its target.
    return answer(file != NULL ? fstat(descriptor(file), attributes)
                               : fstatat(backing, inside(path), attributes, AT_SYMLINK_NOFOLLOW));
}

static int slow_access(const char *path, int mode)
{
    return answer(faccessat(backing, inside(path), mode, 0));
}

static int slow_readdir(const char *path, void *buffer, fuse_fill_dir_t fill, off_t offset,
                        struct fuse_file_info *file, enum fuse_readdir_flags flags)
{
    (void)offset;
    (void)file;
    (void)flags;
    // Opens the folder afresh for each listing, so no handle or position has to be kept between
    // calls.
    const int opened = openat(backing, inside(path), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (opened == -1)
        return -errno;
    DIR *folder = fdopendir(opened);
    if (folder == NULL) {
        // Saved first, because close may change errno. When fdopendir fails the descriptor is
        // still ours to close; when it succeeds, closedir closes it.
        const int error = errno;
        close(opened);
        return -error;
    }
    // An offset of 0 tells FUSE that the whole listing comes in one go, which is why the requested
    // offset can be ignored.
    for (const struct dirent *entry; (entry = readdir(folder)) != NULL;)
        fill(buffer, entry->d_name, NULL, 0, 0);
    closedir(folder);
    return 0;
}

static int slow_statfs(const char *path, struct statvfs *figures)
{
    (void)path;
    return answer(fstatvfs(backing, figures));
}

static int slow_mkdir(const char *path, mode_t mode)
{
    return answer(mkdirat(backing, inside(path), mode));
}

static int slow_rmdir(const char *path)
{
    return answer(unlinkat(backing, inside(path), AT_REMOVEDIR));
}

static int slow_unlink(const char *path)
{
    return answer(unlinkat(backing, inside(path), 0));
}

static int slow_rename(const char *from, const char *to, unsigned int flags)
{
    // The flags go through unchanged, so a rename that must not replace its target, or that swaps
    // the two names, keeps its meaning.
    return answer(renameat2(backing, inside(from), backing, inside(to), flags));
}

static int slow_chmod(const char *path, mode_t mode, struct fuse_file_info *file)
{
    return answer(file != NULL ? fchmod(descriptor(file), mode) : fchmodat(backing, inside(path), mode, 0));
}

static int slow_chown(const char *path, uid_t user, gid_t group, struct fuse_file_info *file)
{
    return answer(file != NULL ? fchown(descriptor(file), user, group)
                               : fchownat(backing, inside(path), user, group, AT_SYMLINK_NOFOLLOW));
}

static int slow_utimens(const char *path, const struct timespec times[2], struct fuse_file_info *file)
{
    return answer(file != NULL ? futimens(descriptor(file), times)
                               : utimensat(backing, inside(path), times, AT_SYMLINK_NOFOLLOW));
}

static int slow_truncate(const char *path, off_t size, struct fuse_file_info *file)
{
    if (file != NULL)
        return answer(ftruncate(descriptor(file), size));
    // There is no truncating call relative to a folder, so the file is opened for writing just for
    // this.
    const int opened = openat(backing, inside(path), O_WRONLY | O_CLOEXEC);
    if (opened == -1)
        return -errno;
    // Turned into an answer before close, which could overwrite errno.
    const int result = answer(ftruncate(opened, size));
    close(opened);
    return result;
}

static int slow_open(const char *path, struct fuse_file_info *file)
{
    return answer_opened(openat(backing, inside(path), file->flags | O_CLOEXEC), file);
}

static int slow_create(const char *path, mode_t mode, struct fuse_file_info *file)
{
    return answer_opened(openat(backing, inside(path), file->flags | O_CLOEXEC, mode), file);
}

static int slow_read(const char *path, char *bytes, size_t size, off_t offset, struct fuse_file_info *file)
{
    (void)path;
    // Reads at the given offset without moving a shared file position, so requests on the same
    // handle do not disturb each other.
    return answer_size(pread(descriptor(file), bytes, size, offset));
}

static int slow_write(const char *path, const char *bytes, size_t size, off_t offset,
                      struct fuse_file_info *file)
{
    (void)path;
    return answer_size(pwrite(descriptor(file), bytes, size, offset));
}

static int slow_fsync(const char *path, int data_only, struct fuse_file_info *file)
{
    (void)path;
    return answer(data_only ? fdatasync(descriptor(file)) : fsync(descriptor(file)));
}

static int slow_release(const char *path, struct fuse_file_info *file)
{
    (void)path;
    return answer(close(descriptor(file)));
}

static const struct fuse_operations operations = {
    .init = slow_init,
    .getattr = slow_getattr,
    .access = slow_access,
    .readdir = slow_readdir,
    .statfs = slow_statfs,
    .mkdir = slow_mkdir,
    .rmdir = slow_rmdir,
    .unlink = slow_unlink,
    .rename = slow_rename,
    .chmod = slow_chmod,
    .chown = slow_chown,
    .utimens = slow_utimens,
    .truncate = slow_truncate,
    .open = slow_open,
    .create = slow_create,
    .read = slow_read,
    .write = slow_write,
    .fsync = slow_fsync,
    .release = slow_release,
};

const struct fuse_operations *backing_operations(int folder)
{
    // The descriptor is kept, not duplicated: it has to stay open as long as requests are served.
    backing = folder;
    return &operations;
}
