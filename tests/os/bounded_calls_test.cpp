// Calls waited for at most a given time: answers that come at once, calls
// held back past the wait (a stand-in for a file server that does not
// answer), calls that throw, the pool's bound on workers, calls waited for
// by themselves on workers of their own that are reused, callers gone
// before their workers, and the file-system calls on a real drive under
// Wine, a file's read within a size limit among them.
#include "os/os_services.h"

#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using ::testing::Lt;
using ::testing::Optional;

// A wait that no call answering at once comes near, even on a busy machine.
constexpr unsigned Long = 60000;
// A wait a held-back call always outlasts.
constexpr unsigned Short = 50;

// Holds back the calls that pass it until it is opened; counts the calls
// held at once.  Shared by the test and the workers, so either may go first.
class Gate {
public:
    void Pass()
    {
        std::unique_lock<std::mutex> hold(Lock);
        Most = std::max(Most, ++Held);
        Changed.notify_all();
        Changed.wait(hold, [&] { return Opened; });
        --Held;
        ++Passed;
        Changed.notify_all();
    }
    void Open()
    {
        const std::lock_guard<std::mutex> hold(Lock);
        Opened = true;
        Changed.notify_all();
    }
    // Waits until the count of calls held reaches the number (or Long has passed).
    bool HoldsWithin(unsigned held)
    {
        std::unique_lock<std::mutex> hold(Lock);
        return Changed.wait_for(hold, std::chrono::milliseconds(Long), [&] { return Held == held; });
    }
    // Waits until the number of calls has passed (or Long has passed).
    bool PassedWithin(unsigned passed)
    {
        std::unique_lock<std::mutex> hold(Lock);
        return Changed.wait_for(hold, std::chrono::milliseconds(Long), [&] { return Passed == passed; });
    }
    unsigned MostHeld()
    {
        const std::lock_guard<std::mutex> hold(Lock);
        return Most;
    }

private:
    std::mutex Lock;
    std::condition_variable Changed;
    bool Opened = false;
    unsigned Held = 0, Most = 0, Passed = 0;
};

// Opens the gate when the test ends, however it ends, so no worker stays held.
struct OpenAtEnd {
    std::shared_ptr<Gate> gate = std::make_shared<Gate>();
    ~OpenAtEnd() { gate->Open(); }
};

std::function<int()> HeldBack(const std::shared_ptr<Gate> &gate, int answer)
{
    return [gate, answer] {
        gate->Pass();
        return answer;
    };
}

TEST(BoundedCalls, GiveAnAnswerThatComesInTimeAndForNoneSayWhetherTheCallIsOutOrThrew)
{
    const OpenAtEnd held;
    struct Case {
        const char *what;
        std::function<int()> call;
        unsigned wait;
        std::optional<int> answer;
        FileFault fault;
    };
    const Case cases[] = {
        {"an answer in time", [] { return 7; }, Long, 7, FileFault::None},
        {"a call held past the wait", HeldBack(held.gate, 8), Short, std::nullopt, FileFault::NoAnswer},
        {"memory ran out", []() -> int { throw std::bad_alloc(); }, Long, std::nullopt, FileFault::OutOfMemory},
        {"any other failure", []() -> int { throw std::runtime_error("failed"); }, Long, std::nullopt,
         FileFault::Other},
    };
    for (const Case &c : cases) {
        FileFault fault = FileFault::LockTimeout;
        EXPECT_EQ(AnswerWithin<int>(c.wait, c.call, &fault), c.answer) << c.what;
        EXPECT_EQ(fault, c.fault) << c.what;
        EXPECT_EQ(AnswerWithin<int>(c.wait, c.call), c.answer) << c.what << ", asked without a fault";
    }
}

TEST(BoundedCalls, ShowALateAnswerAtALaterLookOnly)
{
    const OpenAtEnd held;
    const PendingAnswer<int> pending(HeldBack(held.gate, 2));
    FileFault fault = FileFault::None;
    EXPECT_EQ(pending.Within(Short, &fault), std::nullopt);
    EXPECT_EQ(fault, FileFault::NoAnswer);
    EXPECT_FALSE(pending.EndsBy(PendingAnswer<int>::Clock::now()));
    held.gate->Open();
    EXPECT_TRUE(pending.EndsBy(PendingAnswer<int>::Clock::now() + std::chrono::milliseconds(Long)));
    EXPECT_THAT(pending.Result(&fault), Optional(2));
    EXPECT_EQ(fault, FileFault::None);
}

// How many threads the calls waited for by themselves ran on, each call
// answering before the next starts; none when one did not answer or ran on
// the caller's thread.
std::optional<std::size_t> ThreadsOfCallsInARow(std::size_t calls)
{
    std::set<std::thread::id> threads;
    for (std::size_t call = 0; call < calls; ++call) {
        const std::optional<std::thread::id> thread =
            AnswerWithin<std::thread::id>(Long, [] { return std::this_thread::get_id(); });
        if (!thread || *thread == std::this_thread::get_id())
            return std::nullopt;
        threads.insert(*thread);
    }
    return threads.size();
}

TEST(BoundedCalls, RunOnNoMoreWorkersAtOnceThanThePoolHoldsAndAllEndInTurnButCallsWaitedForStartAtOnceOnWorkersReused)
{
    const OpenAtEnd held;
    const unsigned count = 3 * MostWorkers;
    std::vector<PendingAnswer<int>> pending;
    for (unsigned at = 0; at < count; ++at)
        pending.emplace_back(HeldBack(held.gate, static_cast<int>(at)));
    ASSERT_TRUE(held.gate->HoldsWithin(MostWorkers));
    // Every worker of the pool is held and the line is long: calls waited
    // for by themselves do not join it, nor wait behind one of them still
    // out, and a row of them reuses the workers already there rather than
    // starting a thread for each.
    EXPECT_EQ(AnswerWithin<int>(Short, HeldBack(held.gate, -1)), std::nullopt);
    ASSERT_TRUE(held.gate->HoldsWithin(MostWorkers + 1));
    EXPECT_THAT(StartDirectoryTest("").Within(Long), Optional(false));
    constexpr std::size_t calls = 10;
    EXPECT_THAT(ThreadsOfCallsInARow(calls), Optional(Lt(calls)));
    held.gate->Open();
    for (unsigned at = 0; at < count; ++at)
        EXPECT_THAT(pending[at].Within(Long), Optional(static_cast<int>(at)));
    EXPECT_EQ(held.gate->MostHeld(), MostWorkers + 1);
}

TEST(BoundedCalls, WaitedForByThemselvesRunOnNoMoreWorkersThanThePoolHoldsAndTheNextWaitsForOneToEnd)
{
    const OpenAtEnd held;
    std::vector<PendingAnswer<int>> pending;
    for (unsigned at = 0; at <= MostWorkers; ++at)
        pending.emplace_back(HeldBack(held.gate, static_cast<int>(at)), Urgency::AtOnce);
    ASSERT_TRUE(held.gate->HoldsWithin(MostWorkers));
    // The call past the bound waits in line, not at the gate with the others.
    EXPECT_EQ(pending.back().Within(Short), std::nullopt);
    held.gate->Open();
    for (unsigned at = 0; at <= MostWorkers; ++at)
        EXPECT_THAT(pending[at].Within(Long), Optional(static_cast<int>(at)));
    EXPECT_EQ(held.gate->MostHeld(), MostWorkers);
}

TEST(BoundedCalls, LetTheirCallerGoBeforeTheyEnd)
{
    const OpenAtEnd held;
    {
        const PendingAnswer<int> first(HeldBack(held.gate, 1));
        const PendingAnswer<int> second(HeldBack(held.gate, 2));
        EXPECT_EQ(AnswerWithin<int>(Short, HeldBack(held.gate, 3)), std::nullopt);
        ASSERT_TRUE(held.gate->HoldsWithin(3));
    }
    held.gate->Open();
    ASSERT_TRUE(held.gate->PassedWithin(3));
    // The workers dropped their answers with the state they alone kept; the
    // pool goes on.
    EXPECT_THAT(AnswerWithin<int>(Long, [] { return 4; }), Optional(4));
}

// Answers that keep coming are waited for past the quiet time, to the last;
// once they stop, the wait ends one quiet time after the last that came.
TEST(BoundedCalls, AWaitWhileAnswersComeLastsAsLongAsTheyCome)
{
    const OpenAtEnd held;
    constexpr unsigned Quiet = 1000;
    constexpr int Steps = 5;
    const auto comingInTurn = [](bool oneHeld, const std::shared_ptr<Gate> &gate) {
        std::vector<std::function<int()>> calls;
        for (int step = 1; step <= Steps; ++step)
            calls.push_back([step] {
                std::this_thread::sleep_for(std::chrono::milliseconds(step * Quiet * 2 / 5));
                return step;
            });
        if (oneHeld)
            calls.push_back(HeldBack(gate, 0));
        return PendingAnswer<int>::StartAll(std::move(calls));
    };

    const std::vector<PendingAnswer<int>> all = comingInTurn(false, held.gate);
    WaitWhileAnswersCome(all, Quiet);
    for (int step = 1; step <= Steps; ++step)
        EXPECT_THAT(all[step - 1].Result(), Optional(step));

    const std::vector<PendingAnswer<int>> withOneHeld = comingInTurn(true, held.gate);
    WaitWhileAnswersCome(withOneHeld, Quiet);
    EXPECT_THAT(withOneHeld[Steps - 1].Result(), Optional(Steps));
    EXPECT_EQ(withOneHeld[Steps].Result(), std::nullopt);
}

// Calls started with few workers: quick ones stay on those; while none
// answers, the wait gives them more, up to one a call.
TEST(BoundedCalls, AWaitWhileAnswersComeWidensOnlyWhileNoneComes)
{
    std::mutex lock;
    std::set<std::thread::id> threads;
    std::vector<std::function<int()>> quick;
    for (int call = 0; call < 200; ++call)
        quick.push_back([&] {
            const std::lock_guard<std::mutex> hold(lock);
            threads.insert(std::this_thread::get_id());
            return 0;
        });
    const std::vector<PendingAnswer<int>> quickAnswers = PendingAnswer<int>::StartAll(std::move(quick), 2);
    WaitWhileAnswersCome(quickAnswers, 1000);
    EXPECT_THAT(quickAnswers.back().Result(), Optional(0));
    EXPECT_LE(threads.size(), 2u);

    const OpenAtEnd held;
    std::vector<std::function<int()>> stuck;
    for (int call = 0; call < 6; ++call)
        stuck.push_back(HeldBack(held.gate, call));
    const std::vector<PendingAnswer<int>> stuckAnswers = PendingAnswer<int>::StartAll(std::move(stuck), 1);
    WaitWhileAnswersCome(stuckAnswers, 300);
    EXPECT_TRUE(held.gate->HoldsWithin(6));
    EXPECT_EQ(stuckAnswers.front().Result(), std::nullopt);
}

TEST(BoundedCalls, TestPathsOnARealDrive)
{
    const ScratchDir scratch;
    const std::string folder = scratch.MakeDir("Jobs");
    ASSERT_TRUE(scratch.Write("Team.cfg", "bytes\r\n"));
    const std::string file = scratch.Inside("Team.cfg");
    const std::string missing = scratch.Inside("Missing");

    EXPECT_THAT(PathKindWithin(folder.c_str(), Long), Optional(PathKind::Directory));
    EXPECT_THAT(PathKindWithin(file.c_str(), Long), Optional(PathKind::OtherThanDirectory));
    EXPECT_THAT(PathKindWithin(missing.c_str(), Long), Optional(PathKind::Nothing));
    EXPECT_THAT(PathKindWithin("", Long), Optional(PathKind::Nothing));
    EXPECT_THAT(StartDirectoryTest(folder.c_str()).Within(Long), Optional(true));
    EXPECT_THAT(StartDirectoryTest(file.c_str()).Within(Long), Optional(false));
    EXPECT_THAT(StartDirectoryTest("").Within(Long), Optional(false));
    // A NUL inside a path is not the end of it: the folder with more after
    // a NUL names nothing, rather than the folder.
    const std::string cut = folder + std::string(1, '\0') + "Job";
    EXPECT_THAT(PathKindWithin(cut, Long), Optional(PathKind::Nothing));
    EXPECT_THAT(StartDirectoryTest(cut).Within(Long), Optional(false));
    EXPECT_THAT(StartDirectoryTests({cut}).front().Within(Long), Optional(false));
}

TEST(BoundedCalls, ReadAFileWithinALimitAndOnlyFindTheSizeOfALargerOne)
{
    const ScratchDir scratch;
    ASSERT_TRUE(scratch.Write("Team.cfg", "bytes\r\n"));
    // Sparse, and never read: its size alone refuses it.
    constexpr std::uint64_t Huge = std::uint64_t(3) << 30;
    ASSERT_TRUE(scratch.MakeSparseFile("Huge.txt", Huge));
    const std::string file = scratch.Inside("Team.cfg");
    struct Case {
        const char *what;
        std::optional<std::string> path;
        std::uint64_t limit;
        std::optional<std::string> bytes;
        std::optional<std::uint64_t> tooLargeSize;
        FileFault fault;
    };
    const Case cases[] = {
        {"a file of the limit", file, 7, "bytes\r\n", std::nullopt, FileFault::None},
        {"a byte over", file, 6, std::nullopt, 7, FileFault::None},
        {"gigabytes", scratch.Inside("Huge.txt"), 1 << 20, std::nullopt, Huge, FileFault::None},
        {"a missing file", scratch.Inside("Missing"), 7, std::nullopt, std::nullopt, FileFault::NotFound},
        {"no path", std::nullopt, 7, std::nullopt, std::nullopt, FileFault::NotFound},
    };
    for (const Case &c : cases) {
        const BoundedFileRead read = ReadWholeFileWithin(c.path ? c.path->c_str() : nullptr, c.limit, Long);
        EXPECT_EQ(read.Bytes, c.bytes) << c.what;
        EXPECT_EQ(read.TooLargeSize, c.tooLargeSize) << c.what;
        EXPECT_EQ(read.Fault, c.fault) << c.what;
    }
}

} // namespace
