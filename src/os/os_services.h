// The operating system as the rest of the program sees it: existence tests,
// directory creation, the process environment, case folding for comparisons,
// texts of the system's code page, whole-file reads and safe replacement,
// calls waited for at most a given time, and a program's arguments and
// standard streams.  Everything else in the
// program is written against this header only; one implementation per system.
//
// Every text here is UTF-8: paths, names and values alike.  On Windows the
// implementation talks to the system in UTF-16 (the wide calls), and a path
// whose full path is too long for the ordinary form (260 characters, fewer
// for a directory) is given in the long form, so paths have no length limit.  On POSIX systems
// texts go to the system as they are.
#ifndef DIRVANE_OS_SERVICES_H
#define DIRVANE_OS_SERVICES_H

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// True when the file or directory exists.
bool PathExists(const char *path);

// What a path names, as a test of it finds.
enum class PathKind { Nothing, Directory, OtherThanDirectory };

// What the path names, from one look at it.
PathKind KindOfPath(const char *path);

// True when the path names a directory: not a file, not a device ("NUL",
// "COM1"), not nothing.
bool DirectoryExists(const char *path);

// True exactly when the system created the directory; false for null, an
// existing directory or any failure.
bool MakeDir(const char *path);

// The current value of an environment variable of this process; none when it
// is not set (an empty name, or one that is not UTF-8, is never set).
std::optional<std::string> EnvironmentValue(const char *name);

// The process's environment block: "name=value" strings, each ended by a
// terminator, the block ended by an empty string.
std::string EnvironmentBlock();

// The text in upper case as the system folds it, for comparisons that ignore
// case.  On Windows every letter with an upper case is folded ("łódź" gives
// "ŁÓDŹ"); on POSIX systems only the ASCII letters.  A text that is not
// UTF-8 comes back unchanged.
std::string UpperCase(std::string text);

// The UTF-8 text in the system's ANSI code page, for programs and files that
// keep texts there; none when the text is not UTF-8 or any of its characters
// has no exact equivalent in the code page (never a stand-in "?" nor a
// look-alike: "Łódź" under code page 1252 is none, not "Lodz").  An empty
// text gives an empty text.  On POSIX systems, whose texts are UTF-8, the
// text itself.
std::optional<std::string> SystemTextFromUtf8(std::string_view utf8);

// The text, held in the system's ANSI code page, in UTF-8; unchanged when it
// cannot be converted.  On POSIX systems the text as it is.
std::string Utf8FromSystemText(std::string text);

// Why a file could not be read, written or locked, in the terms a user can act on.
enum class FileFault {
    None,
    NotFound,         // the file, or a folder on its path, is not there
    AccessDenied,     // the system refused: access rights, a read-only file
    SharingViolation, // another program kept the file open past the retries
    DiskFull,         // no room is left on the disk
    LockTimeout,      // the file's lock stayed taken for all of the wait
    LockHeldTooLong,  // one holder kept the file's lock past HolderWaitMilliseconds
    NoAnswer,         // the file's server did not answer within the wait
    LockIsLink,       // the lock file's place holds a symbolic link, never followed
    LockIsFolder,     // the lock file's place holds a folder
    LockIsDevice,     // the lock file's place holds a device or a pipe
    LinkTargetMissing, // the file is a symbolic link to nothing
    LinkLoop,         // the file is a symbolic link of a loop of links
    IsDevice,         // the path names a device, not a file
    OutOfMemory,      // memory ran out during the call
    Other,
};

// How long a program a user waits on (Layout) waits for a lock in all,
// whoever holds it meanwhile, and how long a file that another program has
// open (a virus scanner, an indexer, a reader at the moment of a replacement)
// is tried again before the failure is reported.
inline constexpr unsigned LockWaitMilliseconds = 5000;
inline constexpr unsigned SharingRetryMilliseconds = 2000;

// How long a call on a path that may be on a file server (a file's read, a
// directory's test the user asked for) is waited for before it counts as
// not answered: long enough for a slow server, short enough that the user
// is not left waiting on one that is gone.
inline constexpr unsigned AnswerWaitMilliseconds = 5000;

// A text that is the same for two paths exactly when they name one file:
// for a file that is there, its identity on disk (so that another case, '/'
// for '\\', "." and "..", the long form, a trailing dot or a link to it all
// give the same key); for one that is not, its full path in one case.
std::string FileKey(const char *path);

// The path made full from the current folder and drive, as the system makes
// it, nothing opened (a path given on a command line); none for null or
// when the system cannot say.
std::optional<std::string> FullPath(const char *path);

// The size in bytes of the file at the path, found without opening it; none
// when there is no such file (or it is a directory) or the system will not say.
std::optional<std::uint64_t> FileSize(const char *path);

// The whole file as bytes, read in one go; none when it cannot be read, and
// then fault (when given) says why.
std::optional<std::string> ReadWholeFile(const char *path, FileFault *fault = nullptr);

// A lock, and a condition to wait on under it, on the system's own
// primitives.  On Windows they are the slim reader/writer lock and the
// condition variable, which Wine hands over between threads without a call
// to its server; the mutex and condition variable of the C++ library of
// this tool chain make such calls for every wait and wake, which made each
// hand-over of a call to a worker cost a large part of a millisecond.
class SystemLock {
public:
    SystemLock() = default;
    SystemLock(const SystemLock &) = delete;
    SystemLock &operator=(const SystemLock &) = delete;
    void lock();
    void unlock();

private:
    friend class SystemCondition;
#ifdef _WIN32
    void *Word = nullptr; // the SRWLOCK, which starts as zero
#else
    std::mutex Native;
#endif
};

class SystemCondition {
public:
    using Clock = std::chrono::steady_clock;

    SystemCondition() = default;
    SystemCondition(const SystemCondition &) = delete;
    SystemCondition &operator=(const SystemCondition &) = delete;
    void NotifyOne();
    void NotifyAll();

    // Waits, the lock let go meanwhile, until the condition holds or the
    // deadline has passed; whether it holds.
    template <class Condition>
    bool WaitUntil(std::unique_lock<SystemLock> &hold, Clock::time_point deadline, Condition condition)
    {
        while (!condition()) {
            if (!WaitOnce(hold, deadline))
                return condition();
        }
        return true;
    }

private:
    // One wait, which may end early; false once the deadline has passed.
    bool WaitOnce(std::unique_lock<SystemLock> &hold, Clock::time_point deadline);
#ifdef _WIN32
    void *Word = nullptr; // the CONDITION_VARIABLE, which starts as zero
#else
    std::condition_variable_any Native;
#endif
};

// Calls that may block for long (a path on a file server that is slow or
// gone) run on workers, at most MostWorkers at once; further calls wait in
// line and start as others end.  A worker waits a while for the next call
// before it ends, and keeps the module that runs it loaded until it ends, so
// a call that answers after its caller has gone never runs code of an
// unloaded module.  The job must own copies of all it uses.
inline constexpr unsigned MostWorkers = 256;
// The job is run `copies` times, each on a worker of its own.
void RunOnWorker(std::function<void()> job, std::size_t copies = 1);

// A call someone waits for by itself (a switch, a file's read) does not wait
// in line behind the pool's calls: it goes at once to a worker of a lane of
// its own, of at most MostWorkers more, one that is idle when there is one
// (no thread is started then), else one started for it (in line only when
// none can be started).  A call that never answers holds one worker.
void RunOnOwnWorker(std::function<void()> job);

// Whether a call waits in the pool's line or goes at once to the lane of
// workers for calls waited for by themselves.
enum class Urgency { InLine, AtOnce };

// A call started on a worker whose answer is looked for within a wait.  A
// call that has not answered stays out; its answer, should it come later,
// shows at a later look, and is dropped when every copy of the object has
// gone.  The answer lives in a state the copies and the workers share, so
// neither outlives what it uses.  A call that throws ends without an answer,
// and its fault says so: OutOfMemory for std::bad_alloc, Other for anything
// else; never NoAnswer, which is a call still out.
//
// Calls started together (StartAll) share one state: as many workers as
// there are calls, up to MostWorkers (or fewer, asked for, and more later
// with Widen), each take the next call not yet taken, and a wait for any of
// them wakes when all have ended (or at its deadline), so that many short
// calls cost little more than one.
template <class Answer>
class PendingAnswer {
public:
    using Clock = std::chrono::steady_clock;

    explicit PendingAnswer(std::function<Answer()> call, Urgency urgency = Urgency::InLine)
        : PendingAnswer(Start(One(std::move(call)), urgency), 0)
    {
    }

    static std::vector<PendingAnswer> StartAll(std::vector<std::function<Answer()>> calls,
                                               std::size_t workers = MostWorkers)
    {
        const std::shared_ptr<Shared> state = Start(std::move(calls), Urgency::InLine, workers);
        std::vector<PendingAnswer> answers;
        answers.reserve(state->Calls.size());
        for (std::size_t at = 0; at < state->Calls.size(); ++at)
            answers.push_back(PendingAnswer(state, at));
        return answers;
    }

    // Doubles the workers of the calls started together with this one, up to
    // one a call and MostWorkers in all, while some are not yet taken.
    void Widen() const
    {
        const std::size_t most = std::min<std::size_t>(State->Calls.size(), MostWorkers);
        const std::size_t now = State->Workers.load();
        const std::size_t more = std::min(now, most - std::min(now, most));
        if (more == 0 || State->Next.load() >= State->Calls.size())
            return;
        State->Workers += more;
        RunOnWorker([state = State] { RunCalls(state); }, more);
    }

    // Waits until the call has ended or the deadline has passed, whichever
    // comes first (for a call started with others: until all have ended);
    // whether it has ended.
    bool EndsBy(Clock::time_point deadline) const
    {
        if (Ended())
            return true;
        std::unique_lock<SystemLock> hold(State->Lock);
        return State->AllEnded.WaitUntil(hold, deadline, [&] { return Ended(); });
    }

    // The answer of a call that has ended; none while it is out or when it
    // threw, and then fault (when given) says why: NoAnswer while it is out,
    // OutOfMemory or Other when it threw.
    std::optional<Answer> Result(FileFault *fault = nullptr) const
    {
        return EndedAsSaid(fault) ? State->Slots[At].Result : std::nullopt;
    }

    // The answer when it comes within the milliseconds; none otherwise, and
    // then fault (when given) says why, as for Result.
    std::optional<Answer> Within(unsigned milliseconds, FileFault *fault = nullptr) const &
    {
        EndsBy(Clock::now() + std::chrono::milliseconds(milliseconds));
        return Result(fault);
    }

    // The same for the only copy of a call's object, about to go: the
    // answer (a whole file's bytes, say) is moved out rather than copied.
    std::optional<Answer> Within(unsigned milliseconds, FileFault *fault = nullptr) &&
    {
        EndsBy(Clock::now() + std::chrono::milliseconds(milliseconds));
        return EndedAsSaid(fault) ? std::move(State->Slots[At].Result) : std::nullopt;
    }

private:
    struct Slot {
        std::optional<Answer> Result;      // written once, before Ended
        FileFault Fault = FileFault::None; // of a call that threw; written once, before Ended
        std::atomic<bool> Ended{false};
    };
    struct Shared {
        explicit Shared(std::vector<std::function<Answer()>> calls)
            : Calls(std::move(calls)), Slots(new Slot[Calls.size()]), Unfinished(Calls.size())
        {
        }
        std::vector<std::function<Answer()>> Calls;
        std::unique_ptr<Slot[]> Slots;
        std::atomic<std::size_t> Next{0};
        std::atomic<std::size_t> Unfinished;
        std::atomic<std::size_t> Workers{0};
        SystemLock Lock;
        SystemCondition AllEnded;
    };

    PendingAnswer(std::shared_ptr<Shared> state, std::size_t at) : State(std::move(state)), At(at) {}

    static std::vector<std::function<Answer()>> One(std::function<Answer()> call)
    {
        std::vector<std::function<Answer()>> calls;
        calls.push_back(std::move(call));
        return calls;
    }

    // Takes calls until none is left.
    static void RunCalls(const std::shared_ptr<Shared> &state)
    {
        for (std::size_t at = state->Next++; at < state->Calls.size(); at = state->Next++) {
            std::optional<Answer> answer;
            FileFault fault = FileFault::None;
            try {
                answer = state->Calls[at]();
            } catch (const std::bad_alloc &) {
                fault = FileFault::OutOfMemory;
            } catch (...) {
                fault = FileFault::Other;
            }
            state->Calls[at] = nullptr;
            state->Slots[at].Result = std::move(answer);
            state->Slots[at].Fault = fault;
            state->Slots[at].Ended.store(true, std::memory_order_release);
            if (--state->Unfinished == 0) {
                const std::lock_guard<SystemLock> hold(state->Lock);
                state->AllEnded.NotifyAll();
            }
        }
    }

    static std::shared_ptr<Shared> Start(std::vector<std::function<Answer()>> calls, Urgency urgency,
                                         std::size_t mostWorkers = MostWorkers)
    {
        auto state = std::make_shared<Shared>(std::move(calls));
        const std::size_t workers =
            std::min({state->Calls.size(), mostWorkers, static_cast<std::size_t>(MostWorkers)});
        state->Workers = workers;
        if (urgency == Urgency::AtOnce)
            RunOnOwnWorker([state] { RunCalls(state); });
        else if (workers > 0)
            RunOnWorker([state] { RunCalls(state); }, workers);
        return state;
    }

    bool Ended() const { return State->Slots[At].Ended.load(std::memory_order_acquire); }

    // Whether the call has ended; fault (when given) as Result says it.
    bool EndedAsSaid(FileFault *fault) const
    {
        const bool ended = Ended();
        if (fault)
            *fault = ended ? State->Slots[At].Fault : FileFault::NoAnswer;
        return ended;
    }

    std::shared_ptr<Shared> State;
    std::size_t At = 0;
};

// Waits for the answers while they come: until every one has come, or until
// none has come for the milliseconds.  A server that is slow but answers is
// waited for to the end; one that stops answering holds the caller that
// long after its last answer.  The calls, started together with few
// workers, get twice as many whenever none has answered for a glance
// (20 ms), up to MostWorkers: quick calls (a local disk) then run on few
// threads, slow ones (a file server) on many.  For a program that may wait,
// never for Layout's thread, whose waits are bounded whatever the server does.
template <class Answer>
void WaitWhileAnswersCome(const std::vector<PendingAnswer<Answer>> &answers, unsigned quietMilliseconds)
{
    using Clock = typename PendingAnswer<Answer>::Clock;
    constexpr auto Glance = std::chrono::milliseconds(20);
    const auto quiet = std::chrono::milliseconds(quietMilliseconds);
    std::size_t came = 0; // how many had come at the last look
    auto lastCame = Clock::now();
    while (!answers.empty()) {
        // A wait for calls started together wakes when all have ended.
        const auto deadline = std::min(Clock::now() + Glance, lastCame + quiet);
        if (answers.front().EndsBy(deadline) &&
            std::all_of(answers.begin(), answers.end(), [&](const auto &answer) { return answer.EndsBy(deadline); }))
            return;
        const auto now = Clock::now();
        const auto comeNow = static_cast<std::size_t>(
            std::count_if(answers.begin(), answers.end(), [&](const auto &answer) { return answer.EndsBy(now); }));
        if (comeNow > came) {
            came = comeNow;
            lastCame = now;
            continue;
        }
        if (now - lastCame >= quiet)
            return;
        answers.front().Widen();
    }
}

// The call's answer when it comes within the milliseconds; none otherwise,
// and then fault (when given) says why: NoAnswer when it did not end in
// time (a later answer is dropped), OutOfMemory or Other when it threw.  The
// call starts at once.
template <class Answer>
std::optional<Answer> AnswerWithin(unsigned milliseconds, std::function<Answer()> call, FileFault *fault = nullptr)
{
    return PendingAnswer<Answer>(std::move(call), Urgency::AtOnce).Within(milliseconds, fault);
}

// What the path names, when the system answers within the milliseconds;
// none when it did not.  A path with a NUL inside names nothing (the system
// would read only its part before the NUL), here and in the tests below.
std::optional<PathKind> PathKindWithin(std::string_view path, unsigned milliseconds);

// The test whether the path names a directory (as DirectoryExists), started
// at once on a worker of the lane for calls waited for by themselves.
PendingAnswer<bool> StartDirectoryTest(std::string_view path);

// The same tests of many paths, started together in the workers' line.  A
// test of the same path still out from an earlier start is shared rather
// than started again, so that a server that never answers holds one worker
// per directory, however often its directories are tested.
std::vector<PendingAnswer<bool>> StartDirectoryTests(const std::vector<std::string> &paths);

// What a read of a whole file, waited for at most a given time, gave.
struct BoundedFileRead {
    std::optional<std::string> Bytes;          // the whole file; none when it was not read
    std::optional<std::uint64_t> TooLargeSize; // its size, when over the limit: it was not read
    FileFault Fault = FileFault::None;         // why it could not be read otherwise
};

// The whole file (as ReadWholeFile) when it holds at most byteLimit bytes.
// A larger file is not read: its size is found from the file once it is
// open, with one lookup of its path.  A file that cannot be read says why
// in Fault.
BoundedFileRead ReadWholeFileUpTo(const char *path, std::uint64_t byteLimit);

// The same when the system answers within the milliseconds; otherwise Fault
// says why: NoAnswer when the system did not answer in time, OutOfMemory
// when memory ran out.
BoundedFileRead ReadWholeFileWithin(const char *path, std::uint64_t byteLimit, unsigned milliseconds);

// The steps of a safe replacement, for telling where one failed.
enum class ReplaceFault { None, CreateTemporary, Write, Replace };

// Writes the bytes to a temporary file beside the target, flushes it, then
// puts it in the target's place in one step, so that a reader sees either the
// old file or the new one, never none (an existing target's attributes carry
// over; its access rights are those its folder gives a new file).  A read-only
// target, a directory and a symbolic link that leads nowhere (to no file, or
// round a loop of links) are never replaced.  On any failure the target is as
// it was, no temporary file is left, failedAt (when given) names the step and
// fault (when given) says why.
bool ReplaceFileContents(const char *path, std::string_view bytes, ReplaceFault *failedAt = nullptr,
                         FileFault *fault = nullptr);

// How often a holder writes its record again, and how long a record must
// stay the same, on the waiter's own clock, before its holder counts as
// gone and the lock is taken over (at once when the holder is a process of
// this machine that no longer runs).
inline constexpr unsigned LockBeatMilliseconds = 1000;
inline constexpr unsigned StaleLockMilliseconds = 10000;

// How long one holder may keep a lock that a patient program waits for.
inline constexpr unsigned HolderWaitMilliseconds = 20000;

// How long LockFile waits while others hold the lock.
enum class LockPatience {
    Bounded,      // LockWaitMilliseconds in all: Layout's thread, where a user waits
    WhileItMoves, // as long as the lock changes hands; LockHeldTooLong when one holder keeps it longer
};

// An exclusive lock on a file, so that one program at a time reads, changes
// and replaces it, across processes and machines sharing the folder: a hidden
// lock file beside it (its path and ".lock"), made only where no other is,
// which every file server does in one step.  It records its holder (machine,
// process, program, user) and is written again every LockBeatMilliseconds
// while held, so that a record that stays the same shows a holder that is
// gone.  Removed by its holder when the object goes, and by the system when
// the holder dies; one whose whole machine died is taken over by the next
// program that waits for it.
class FileLock {
public:
    FileLock();
    FileLock(FileLock &&other) noexcept;
    FileLock &operator=(FileLock &&other) noexcept;
    ~FileLock();
    FileLock(const FileLock &) = delete;
    FileLock &operator=(const FileLock &) = delete;

    bool Held() const { return Holding != nullptr; }

    struct Hold; // the system's open lock file and what keeps its record fresh

private:
    friend FileLock LockFile(const char *path, FileFault *fault, LockPatience patience, std::string *holder);
    explicit FileLock(std::unique_ptr<Hold> holding);

    std::unique_ptr<Hold> Holding;
};

// The lock file of the file at the path: beside the file itself, where the
// path is a link to it.
std::string LockPathOf(const char *path);

// Takes the file's lock, waiting as patient says while other programs hold
// it, and taking over a lock whose holder is gone.  Once the lock is held,
// the temporary files that crashed saves of the file left beside it are
// removed: no save that holds no lock can still be writing them.  A lock not
// held says why in fault (when given): LockTimeout or LockHeldTooLong after
// the wait, with the holder as its record names it in holder (when given;
// empty when no record could be read), or why the lock file cannot be made.
FileLock LockFile(const char *path, FileFault *fault = nullptr, LockPatience patience = LockPatience::Bounded,
                  std::string *holder = nullptr);

// An argument that is not valid UTF-16: it holds a surrogate without its
// pair, half of a character, which no UTF-8 text can hold.  Where it stands
// (the program's name is 0) and its UTF-16 units as the system gave them.
struct ArgumentNotUtf16 {
    std::size_t Position = 0;
    std::u16string Units;
};

// The program's command-line arguments in UTF-8, its name first, from what
// main was given: on Windows read again from the wide command line, which
// keeps every character; on POSIX systems argv as it is.  An argument that
// is not valid UTF-16 comes with U+FFFD for each unpaired surrogate, and is
// also reported in notUtf16 (when given), in order; none on POSIX systems.
std::vector<std::string> ProgramArguments(int argc, char **argv, std::vector<ArgumentNotUtf16> *notUtf16 = nullptr);

enum class StandardStream { Output, Error };

// Writes the UTF-8 text on the program's standard output or error: to a
// Windows console as characters, anywhere else (a pipe, a file) as UTF-8
// bytes, with CR LF line ends on Windows.  False when the write failed.
bool WriteStandardStream(StandardStream stream, std::string_view utf8);

#endif
