// The file-system calls waited for at most a given time, each on a worker
// with its own copy of the path.
#include "os/os_services.h"

std::optional<PathKind> PathKindWithin(const char *path, unsigned milliseconds)
{
    if (!path)
        return PathKind::Nothing;
    return AnswerWithin<PathKind>(milliseconds, [path = std::string(path)] {
        if (DirectoryExists(path.c_str()))
            return PathKind::Directory;
        return PathExists(path.c_str()) ? PathKind::OtherThanDirectory : PathKind::Nothing;
    });
}

PendingAnswer<bool> StartDirectoryTest(const char *path)
{
    return PendingAnswer<bool>([path = std::string(path ? path : "")] { return DirectoryExists(path.c_str()); });
}

std::optional<std::string> ReadWholeFileWithin(const char *path, unsigned milliseconds, FileFault *fault)
{
    FileFault ignored = FileFault::None;
    FileFault &why = fault ? *fault : ignored;
    if (!path) {
        why = FileFault::NotFound;
        return std::nullopt;
    }
    using Read = std::pair<std::optional<std::string>, FileFault>;
    std::optional<Read> read = AnswerWithin<Read>(milliseconds, [path = std::string(path)] {
        FileFault readFault = FileFault::None;
        std::optional<std::string> bytes = ReadWholeFile(path.c_str(), &readFault);
        return Read(std::move(bytes), readFault);
    });
    if (!read) {
        why = FileFault::NoAnswer;
        return std::nullopt;
    }
    why = read->second;
    return std::move(read->first);
}
