// The file-system calls waited for at most a given time, each on a worker
// with its own copy of the path.
#include "os/os_services.h"

std::optional<bool> DirectoryExistsWithin(const char *path, unsigned milliseconds)
{
    if (!path)
        return false;
    return AnswerWithin<bool>(milliseconds, [path = std::string(path)] { return DirectoryExists(path.c_str()); });
}

PendingAnswers<bool> StartDirectoryTests(const std::vector<std::string> &paths)
{
    std::vector<std::function<bool()>> tests;
    tests.reserve(paths.size());
    for (const std::string &path : paths)
        tests.emplace_back([path] { return DirectoryExists(path.c_str()); });
    return PendingAnswers<bool>(std::move(tests));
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
