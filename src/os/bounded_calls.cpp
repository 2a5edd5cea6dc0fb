// The file-system calls waited for at most a given time, each on a worker
// with its own copy of the path.
#include "os/os_services.h"

#include <algorithm>
#include <map>

namespace {

// An embedded null counts too: c_str() would end there, so a path of "a", null, "b" would be
// tested as "a".
bool NamesNothing(std::string_view path)
{
    return path.empty() || path.find('\0') != std::string_view::npos;
}

} // namespace

std::optional<PathKind> PathKindWithin(std::string_view path, unsigned milliseconds)
{
    if (NamesNothing(path))
        return PathKind::Nothing;
    return AnswerWithin<PathKind>(milliseconds, [path = std::string(path)] { return KindOfPath(path.c_str()); });
}

namespace {

// The check for an unusable path is inside the test, so such a path still yields an answer, false,
// and keeps its place in a batch.
std::function<bool()> DirectoryTest(std::string path)
{
    return [path = std::move(path)] { return !NamesNothing(path) && DirectoryExists(path.c_str()); };
}

// The directory tests in line that may still be out, by path.  Ended tests
// are dropped when the map has doubled since it was last cleared of them.
struct OutstandingTests {
    std::mutex Lock;
    std::map<std::string, PendingAnswer<bool>> ByPath;
    // Never below 1024: with 1500 tests left after a clearing the next comes at 3000, with 100
    // left at 1024.
    std::size_t ClearAt = 1024;

    // The caller holds Lock. Below ClearAt this costs one comparison, so the full sweep is not
    // paid on each batch.
    void DropEnded()
    {
        if (ByPath.size() < ClearAt)
            return;
        const auto now = PendingAnswer<bool>::Clock::now();
        std::erase_if(ByPath, [&](const auto &test) { return test.second.EndsBy(now); });
        ClearAt = std::max<std::size_t>(1024, 2 * ByPath.size());
    }
};

OutstandingTests &Outstanding()
{
    static OutstandingTests tests;
    return tests;
}

} // namespace

// Neither looks in the outstanding tests nor joins them, so this always starts a test of its own.
PendingAnswer<bool> StartDirectoryTest(std::string_view path)
{
    return PendingAnswer<bool>(DirectoryTest(std::string(path)), Urgency::AtOnce);
}

// Returns one answer per path, in the order given. A path listed twice with no test out starts two
// tests, and the map keeps the later.
std::vector<PendingAnswer<bool>> StartDirectoryTests(const std::vector<std::string> &paths)
{
    OutstandingTests &outstanding = Outstanding();
    // Held until the new tests are in the map, so that two callers asking for the same path at
    // once cannot both miss it and start it twice.
    const std::lock_guard<std::mutex> hold(outstanding.Lock);
    outstanding.DropEnded();
    // Each path's test still out, or its place among the tests started now.
    const auto now = PendingAnswer<bool>::Clock::now();
    std::vector<std::optional<PendingAnswer<bool>>> shared(paths.size());
    std::vector<std::size_t> started;
    std::vector<std::function<bool()>> tests;
    for (std::size_t at = 0; at < paths.size(); ++at) {
        const auto found = outstanding.ByPath.find(paths[at]);
        // An ended test is not reused: its answer may be out of date, so the path is tested afresh
        // and its entry replaced below.
        if (found != outstanding.ByPath.end() && !found->second.EndsBy(now)) {
            shared[at] = found->second;
        } else {
            started.push_back(at);
            tests.push_back(DirectoryTest(paths[at]));
        }
    }
    std::vector<PendingAnswer<bool>> fresh = PendingAnswer<bool>::StartAll(std::move(tests));
    // fresh runs parallel to started, not to paths: if only the second of three paths is still
    // out, started is {0, 2} and fresh[1] goes to shared[2].
    for (std::size_t i = 0; i < started.size(); ++i) {
        shared[started[i]] = fresh[i];
        outstanding.ByPath.insert_or_assign(paths[started[i]], fresh[i]);
    }
    std::vector<PendingAnswer<bool>> answers;
    answers.reserve(paths.size());
    // Every slot is filled by now, by sharing or by starting, so each optional can be
    // dereferenced.
    for (std::optional<PendingAnswer<bool>> &answer : shared)
        answers.push_back(std::move(*answer));
    return answers;
}

std::optional<std::string> ReadWholeFile(const char *path, FileFault *fault)
{
    BoundedFileRead file = ReadWholeFileUpTo(path, std::string().max_size() - 1);
    // A file over the limit is reported as Other, since this caller has no size to return.
    if (fault)
        *fault = file.TooLargeSize ? FileFault::Other : file.Fault;
    return std::move(file.Bytes);
}

BoundedFileRead ReadWholeFileWithin(const char *path, std::uint64_t byteLimit, unsigned milliseconds)
{
    // Checked before the worker's copy is made, because a std::string cannot be built from null.
    if (!path)
        return {std::nullopt, std::nullopt, FileFault::NotFound};
    FileFault fault = FileFault::None;
    std::optional<BoundedFileRead> read = AnswerWithin<BoundedFileRead>(
        milliseconds, [path = std::string(path), byteLimit] { return ReadWholeFileUpTo(path.c_str(), byteLimit); },
        &fault);
    // No result at all means the wait gave none, and fault says why; a read that ran and failed
    // carries its own Fault in the returned record.
    if (!read)
        return {std::nullopt, std::nullopt, fault};
    return std::move(*read);
}
