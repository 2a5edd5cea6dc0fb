// The operating-system services on POSIX systems, for the native build that
// runs the portable code under sanitizers and fuzzers.
#include "os/file_steps.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern char **environ;

namespace {

// Closes a file descriptor when it goes out of scope.
class FileDescriptor {
public:
    explicit FileDescriptor(int descriptor) : Descriptor(descriptor) {}
    ~FileDescriptor()
    {
        if (Descriptor >= 0)
            close(Descriptor);
    }
    FileDescriptor(const FileDescriptor &) = delete;
    FileDescriptor &operator=(const FileDescriptor &) = delete;
    int Get() const { return Descriptor; }

private:
    int Descriptor;
};

bool WriteAll(int descriptor, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = write(descriptor, bytes.data(), bytes.size());
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

bool PathExists(const char *path)
{
    return path && access(path, F_OK) == 0;
}

bool MakeDir(const char *path)
{
    return path && mkdir(path, 0777) == 0;
}

std::optional<std::string> EnvironmentValue(const char *name)
{
    if (!name || !*name)
        return std::nullopt;
    const char *value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::string EnvironmentBlock()
{
    std::string block;
    for (char **entry = environ; entry && *entry; ++entry)
        block.append(*entry).push_back('\0');
    block.push_back('\0');
    return block;
}

// ASCII letters only: the native build's comparisons need no more.
std::string UpperCase(std::string text)
{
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

std::vector<std::string> ProgramArguments(int argc, char **argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

bool WriteStandardStream(StandardStream stream, std::string_view utf8)
{
    return WriteAll(stream == StandardStream::Output ? STDOUT_FILENO : STDERR_FILENO, utf8);
}

std::optional<std::string> ReadWholeFile(const char *path)
{
    if (!path)
        return std::nullopt;
    const FileDescriptor file(open(path, O_RDONLY));
    struct stat status {};
    if (file.Get() < 0 || fstat(file.Get(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    std::string bytes;
    char chunk[1 << 16];
    for (ssize_t read_now; (read_now = read(file.Get(), chunk, sizeof chunk)) != 0;) {
        if (read_now < 0)
            return std::nullopt;
        bytes.append(chunk, static_cast<std::size_t>(read_now));
    }
    return bytes;
}

unsigned long CurrentProcessId()
{
    return static_cast<unsigned long>(getpid());
}

ReplaceFault WriteNewFile(const std::string &path, std::string_view bytes)
{
    const FileDescriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666));
    if (file.Get() < 0)
        return ReplaceFault::CreateTemporary;
    if (!WriteAll(file.Get(), bytes) || fsync(file.Get()) != 0)
        return ReplaceFault::Write;
    return ReplaceFault::None;
}

bool PutInPlace(const std::string &written, const char *target)
{
    struct stat status {};
    const bool isDirectory = stat(target, &status) == 0 && S_ISDIR(status.st_mode);
    return !isDirectory && std::rename(written.c_str(), target) == 0;
}

void RemoveFile(const std::string &path)
{
    unlink(path.c_str());
}
