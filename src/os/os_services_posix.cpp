// The operating-system services on POSIX systems, for the native build that
// runs the portable code under sanitizers and fuzzers.
#include "os/file_steps.h"
#include "os/retry.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// Carries out file, directory, environment, path, stream and lock requests with direct system
// calls, reporting many failures as FileFault values translated from errno. Replacing a file takes
// two steps in a fixed order: WriteNewFile creates and flushes a separate file, then PutInPlace
// renames it over the target. LockFile hands back a FileLock whose Hold owns the locked descriptor
// and removes the lock file when destroyed. Nothing is cached between calls, so results depend on
// the file system, environment and working directory at that moment.
extern char **environ;

namespace {

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
public:
    // Takes ownership of the descriptor. A negative one, as a failed open returns, is accepted and
    // never closed.
    explicit FileDescriptor(int descriptor) : Descriptor(descriptor) {}
    ~FileDescriptor()
    {
        if (Descriptor >= 0)
            close(Descriptor);
    }
    // A copy would close the same number twice, and the second close could hit an unrelated file
    // opened since.
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int Get() const { return Descriptor; }

private:
    int Descriptor;
};

bool WriteAll(int descriptor, std::string_view bytes)
{
    // A single write may take only part of the bytes: if 4 of 10 are accepted, the next pass
    // offers the remaining 6. Empty input succeeds without a system call.
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Callers pass errno straight after the failing call, before another call, such as the close in a
// destructor, can change it.
FileFault FaultOfErrno(int error)
{
    switch (error) {
    case 0:
        return FileFault::None;
    case ENOENT:
    case ENOTDIR:
    case EISDIR:
        return FileFault::NotFound;
    case EACCES:
    case EPERM:
    case EROFS:
        return FileFault::AccessDenied;
    case EBUSY:
    case ETXTBSY:
        return FileFault::SharingViolation;
    case ENOSPC:
    case EDQUOT:
        return FileFault::DiskFull;
    default:
        return FileFault::Other;
    }
}

// Whether the lock file at the path is still the one the descriptor holds:
// its last holder may have removed it between the opening and the locking.
bool SameFile(int descriptor, const std::string &path)
{
    struct stat held {}, named {};
    // Inode numbers are unique only within one device, so both numbers must match. A name that is
    // gone makes stat fail and counts as a different file.
    return fstat(descriptor, &held) == 0 && stat(path.c_str(), &named) == 0 && held.st_dev == named.st_dev &&
           held.st_ino == named.st_ino;
}

} // namespace

bool PathExists(const char *path)
{
    // The check follows links, so a link whose target is missing counts as absent.
    return path && access(path, F_OK) == 0;
}

PathKind KindOfPath(const char *path)
{
    struct stat status {};
    if (!path || stat(path, &status) != 0)
        return PathKind::Nothing;
    return S_ISDIR(status.st_mode) ? PathKind::Directory : PathKind::OtherThanDirectory;
}

bool DirectoryExists(const char *path)
{
    struct stat status {};
    return path && stat(path, &status) == 0 && S_ISDIR(status.st_mode);
}

std::optional<std::uint64_t> FileSize(const char *path)
{
    struct stat status {};
    // Only regular files have a size here; an empty file gives 0, which differs from no value.
    if (!path || stat(path, &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
}

bool MakeDir(const char *path)
{
    // The process umask narrows the mode. An existing directory or a missing parent gives false.
    return path && mkdir(path, 0777) == 0;
}

std::optional<std::string> EnvironmentValue(const char *name)
{
    if (!name || !*name)
        return std::nullopt;
    const char *value = std::getenv(name);
    // A variable set to nothing gives an empty string; only an unset one gives no value.
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string EnvironmentBlock()
{
    std::string block;
    // Each entry ends in a NUL and one more closes the block: A=1 and B=2 make 4 + 4 + 1 = 9
    // bytes. An empty environment gives a single NUL.
    for (char **entry = environ; entry && *entry; ++entry)
        block.append(*entry).push_back('\0');
    block.push_back('\0');
    return block;
}

std::optional<std::string> FullPath(const char *path)
{
    if (!path || !*path)
        return std::nullopt;
    if (*path == '/')
        return std::string(path);
    char *folder = getcwd(nullptr, 0);
    if (!folder)
        return std::nullopt;
    // Joined but not normalised: "../x" seen from /home/a becomes "/home/a/../x".
    std::string full = std::string(folder) + '/' + path;
    std::free(folder);
    return full;
}

// ASCII letters only: the native build's comparisons need no more.
std::string UpperCase(std::string text)
{
    // The cast to unsigned char matters: std::toupper is undefined for negative values other than
    // EOF, which bytes above 127 become where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    return text;
}

// Texts here are UTF-8 already: the text itself.
std::optional<std::string> SystemTextFromUtf8(std::string_view utf8)
{
    return std::string(utf8);
}

std::string Utf8FromSystemText(std::string text)
{
    return text;
}

// Arguments here are bytes, never UTF-16: none to report.
std::vector<std::string> ProgramArguments(int argc, char **argv, std::vector<ArgumentNotUtf16> * /*notUtf16*/)
{
    return std::vector<std::string>(argv, argv + argc);
}

bool WriteStandardStream(StandardStream stream, std::string_view utf8)
{
    return WriteAll(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO, utf8);
}

BoundedFileRead ReadWholeFileUpTo(const char *path, std::uint64_t byteLimit)
{
    BoundedFileRead file;
    file.Fault = FileFault::NotFound;
    if (!path)
        return file;
    const FileDescriptor handle(open(path, O_RDONLY | O_CLOEXEC));
    struct stat status {};
    if (handle.Get() < 0 || fstat(handle.Get(), &status) != 0 || !S_ISREG(status.st_mode)) {
        file.Fault = handle.Get() < 0 ? FaultOfErrno(errno) : FileFault::NotFound;
        return file;
    }
    // The size from the open file: a larger file is not read at all, nor
    // one that grows past the limit while it is read.
    if (static_cast<std::uint64_t>(status.st_size) > byteLimit) {
        file.TooLargeSize = static_cast<std::uint64_t>(status.st_size);
        return file;
    }
    std::string bytes;
    char chunk[1 << 16];
    // Reads to end of file instead of trusting the earlier size, since the file may change
    // meanwhile. With a limit of 100000 and a file that has grown to 150000, full chunks bring the
    // total to 65536, then 131072; reading stops there and TooLargeSize is 131072, the amount read
    // so far.
    for (ssize_t read_now; (read_now = read(handle.Get(), chunk, sizeof chunk)) != 0;) {
        if (read_now < 0) {
            file.Fault = FaultOfErrno(errno);
            return file;
        }
        bytes.append(chunk, static_cast<std::size_t>(read_now));
        if (bytes.size() > byteLimit) {
            file.Fault = FileFault::None;
            file.TooLargeSize = bytes.size();
            return file;
        }
    }
    file.Fault = FileFault::None;
    file.Bytes = std::move(bytes);
    return file;
}

ReplaceFault WriteNewFile(const std::string &path, std::string_view bytes, FileFault &fault)
{
    // O_EXCL makes the open fail if the name is taken, even by a dangling link, so an existing
    // file is never overwritten.
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        fault = FaultOfErrno(errno);
        return ReplaceFault::CreateTemporary;
    }
    // The flush comes before success is reported, so that a later rename does not give the
    // target's name to data that a crash could still lose. After a failure the partial file stays
    // at the path.
    if (!WriteAll(file.Get(), bytes) || fsync(file.Get()) != 0) {
        fault = FaultOfErrno(errno);
        return ReplaceFault::Write;
    }
    return ReplaceFault::None;
}

bool PutInPlace(const std::string &written, const char *target, FileFault &fault)
{
    struct stat status {};
    const bool exists = stat(target, &status) == 0;
    // A link that leads nowhere is never replaced by a file.
    if (!exists && (errno == ELOOP || lstat(target, &status) == 0)) {
        fault = errno == ELOOP ? FileFault::LinkLoop : FileFault::LinkTargetMissing;
        return false;
    }
    // Rename needs write permission on the directory, not on the file, so without this test a
    // read-only target would be replaced.
    if (exists && (S_ISDIR(status.st_mode) || access(target, W_OK) != 0)) {
        fault = FileFault::AccessDenied;
        return false;
    }
    // Readers see either the old file or the new one. Both paths must be on one file system. A
    // working link as target would itself be replaced, not the file behind it; FileItself finds
    // that file's path.
    if (std::rename(written.c_str(), target) != 0) {
        fault = FaultOfErrno(errno);
        return false;
    }
    return true;
}

// The lock file is locked with flock, which the system drops when its holder
// dies; its last holder removes it before letting go.  (The portable layers
// are tested on POSIX systems on one machine: no record, no takeover.)
struct FileLock::Hold {
    Hold(int descriptor, std::string lockPath) : Descriptor(descriptor), LockPath(std::move(lockPath)) {}
    ~Hold()
    {
        // The name goes while the lock is still held. Closing first would let another process lock
        // the file, and the unlink would then take away the name of a lock in use.
        unlink(LockPath.c_str());
        close(Descriptor);
    }
    int Descriptor;
    std::string LockPath;
};

// These members are defined after Hold because destroying a std::unique_ptr<Hold> needs the
// complete type.
FileLock::FileLock() = default;
FileLock::FileLock(std::unique_ptr<Hold> holding) : Holding(std::move(holding)) {}
FileLock::FileLock(FileLock &&other) noexcept = default;
FileLock &FileLock::operator=(FileLock &&other) noexcept = default;
FileLock::~FileLock() = default;

// Returns an empty FileLock on failure, with the reason in fault when one is given. The holder
// text is only cleared, since no record of the holder is kept here.
FileLock LockFile(const char *path, FileFault *fault, LockPatience patience, std::string *holder)
{
    FileFault ignored = FileFault::None;
    FileFault &why = fault ? *fault : ignored;
    if (holder)
        holder->clear();
    if (!path || !*path) {
        why = FileFault::NotFound;
        return {};
    }
    const std::string lockPath = LockPathOf(path);
    int locked = -1;
    why = TryForAWhile(
        patience == LockPatience::Bounded ? LockWaitMilliseconds : HolderWaitMilliseconds,
        [&] {
            // Never through a link: the lock file is removed when let go.
            const int descriptor = open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0666);
            // ELOOP and EISDIR are picked out first because FaultOfErrno would report them as
            // Other and NotFound.
            if (descriptor < 0)
                return errno == ELOOP ? FileFault::LockIsLink
                                      : errno == EISDIR ? FileFault::LockIsFolder : FaultOfErrno(errno);
            // LOCK_NB keeps flock from blocking past the time allowed. Suppose B opens the file
            // while A holds it, and A then removes it and lets go: B's flock succeeds on a file
            // without a name, while C could create and lock a new one. SameFile detects this, and
            // B closes its descriptor and reports LockTimeout, the one fault marked for another
            // try.
            if (flock(descriptor, LOCK_EX | LOCK_NB) == 0 && SameFile(descriptor, lockPath)) {
                locked = descriptor;
                return FileFault::None;
            }
            close(descriptor);
            return FileFault::LockTimeout;
        },
        [](FileFault failure) { return failure == FileFault::LockTimeout; });
    if (locked < 0) {
        if (why == FileFault::LockTimeout && patience == LockPatience::WhileItMoves)
            why = FileFault::LockHeldTooLong;
        return {};
    }
    return FileLock(std::make_unique<FileLock::Hold>(locked, lockPath));
}

std::string FileItself(const char *path)
{
    struct stat status {};
    if (!path || lstat(path, &status) != 0 || !S_ISLNK(status.st_mode))
        return path ? path : "";
    // A link that cannot be resolved leaves a null pointer, and the path comes back as given;
    // freeing null does nothing.
    char *resolved = realpath(path, nullptr);
    const std::string itself = resolved ? resolved : path;
    std::free(resolved);
    return itself;
}

std::string FileKey(const char *path)
{
    struct stat status {};
    // Hard links and symbolic links to one file share a key, such as "file 2049:77" for device
    // 2049, inode 77. A path that cannot be examined is keyed by its spelling, so its key changes
    // once the file exists.
    if (path && stat(path, &status) == 0)
        return "file " + std::to_string(status.st_dev) + ":" + std::to_string(status.st_ino);
    return std::string("path ") + (path ? path : "");
}

void RemoveFile(const std::string &path)
{
    // Removes a link itself, not its target. The result is dropped, so callers are not told of a
    // failure.
    unlink(path.c_str());
}
