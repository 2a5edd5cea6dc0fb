"""A file system as a slow or silent file server gives it, for tests.

Serves the folder BACKING at MOUNTPOINT.  Every lookup of a name (and every
reading of a file's attributes, which is the same call here) answers after
DELAY milliseconds; a lookup of anything inside the folder "dead" (the
folder itself answers) never answers until a file LOOKUPS.release is made
(LOOKUPS.released then says that every such lookup has been let go), or
until its life of LIFETIME seconds is over, when it unmounts itself.  A
process cannot end while a lookup of its own is held, so its user makes
the release file before it ends.
Every name looked up is written, a line each, to the file LOOKUPS.  Run with the interpreter the fusepy package was installed for.

usage: slow_fs.py BACKING MOUNTPOINT DELAY LIFETIME LOOKUPS
"""

import errno
import os
import subprocess
import sys
import threading
import time

from fusepy import FUSE, FuseOSError, Operations

STAT_FIELDS = ('st_mode', 'st_size', 'st_uid', 'st_gid', 'st_nlink', 'st_atime', 'st_mtime', 'st_ctime')
DEAD_INSIDE = '/dead/'


class SlowServer(Operations):
    def __init__(self, backing, delay, lifetime, lookups):
        self.backing = backing
        self.lookups = lookups
        self.lookups_lock = threading.Lock()
        self.delay = delay
        self.released = threading.Event()
        self.lifetime = lifetime

    def real(self, path):
        return os.path.join(self.backing, path.lstrip('/'))

    def answer_late(self, path):
        with self.lookups_lock:
            self.lookups.write(path + '\n')
            self.lookups.flush()
        if path.startswith(DEAD_INSIDE):
            self.released.wait(self.lifetime)
        time.sleep(self.delay)

    def getattr(self, path, fh=None):
        self.answer_late(path)
        try:
            st = os.lstat(self.real(path))
        except OSError as error:
            raise FuseOSError(error.errno)
        return {field: getattr(st, field) for field in STAT_FIELDS}

    def access(self, path, amode):
        if not os.access(self.real(path), amode):
            raise FuseOSError(errno.EACCES)

    def readdir(self, path, fh):
        return ['.', '..'] + os.listdir(self.real(path))

    def statfs(self, path):
        st = os.statvfs(self.real(path))
        return {field: getattr(st, field) for field in (
            'f_bsize', 'f_frsize', 'f_blocks', 'f_bfree', 'f_bavail', 'f_files', 'f_ffree', 'f_favail', 'f_namemax')}

    def mkdir(self, path, mode):
        os.mkdir(self.real(path), mode)

    def rmdir(self, path):
        os.rmdir(self.real(path))

    def unlink(self, path):
        os.unlink(self.real(path))

    def rename(self, old, new):
        os.replace(self.real(old), self.real(new))

    def chmod(self, path, mode):
        os.chmod(self.real(path), mode)

    def chown(self, path, uid, gid):
        os.chown(self.real(path), uid, gid)

    def utimens(self, path, times=None):
        os.utime(self.real(path), times)

    def truncate(self, path, length, fh=None):
        os.truncate(self.real(path), length)

    def open(self, path, flags):
        return os.open(self.real(path), flags)

    def create(self, path, mode, fi=None):
        return os.open(self.real(path), os.O_WRONLY | os.O_CREAT | os.O_TRUNC, mode)

    def read(self, path, size, offset, fh):
        return os.pread(fh, size, offset)

    def write(self, path, data, offset, fh):
        return os.pwrite(fh, data, offset)

    def flush(self, path, fh):
        return 0

    def fsync(self, path, datasync, fh):
        os.fsync(fh)

    def release(self, path, fh):
        os.close(fh)


def unmount_after(mountpoint, lifetime):
    time.sleep(lifetime)
    subprocess.run(['fusermount3', '-u', '-z', mountpoint], check=False)


def release_when_asked(server, marker):
    while not os.path.exists(marker):
        time.sleep(0.05)
    server.released.set()
    with open(marker + 'd', 'w', encoding='utf-8'):
        pass


def main():
    backing, mountpoint, delay, lifetime = sys.argv[1], sys.argv[2], int(sys.argv[3]) / 1000.0, int(sys.argv[4])
    lookups = open(sys.argv[5], 'w', encoding='utf-8')
    server = SlowServer(backing, delay, lifetime, lookups)
    threading.Thread(target=release_when_asked, args=(server, sys.argv[5] + '.release'), daemon=True).start()
    threading.Thread(target=unmount_after, args=(mountpoint, lifetime), daemon=True).start()
    # No caching of names or attributes: every lookup reaches the server.
    FUSE(server, mountpoint, foreground=True, nothreads=False,
         attr_timeout=0, entry_timeout=0, negative_timeout=0)


if __name__ == '__main__':
    main()
