// A failure inside a host callback must end the callback with its fallback:
// nothing may unwind into the host.  Memory running out is the failure a
// callback can meet, so this program can make every allocation fail.  Its
// allocation comes from malloc, which the runtime's own delete frees.
#include "support/dirvane_session.h"
#include "support/scoped_variable.h"

#include "plugin/host/callback_guard.h"
#include "plugin/view/list_display.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::atomic<bool> FailAllocations{false};

} // namespace

void *operator new(std::size_t size)
{
    if (FailAllocations.load())
        throw std::bad_alloc();
    if (void *block = std::malloc(size ? size : 1))
        return block;
    throw std::bad_alloc();
}

namespace {

TEST(Guarded, GivesTheFallbackForAnythingThrownInside)
{
    static_assert(noexcept(Guarded(0, [] { return 1; })));
    EXPECT_EQ(Guarded(-1, []() -> int { throw std::runtime_error("inside"); }), -1);
    EXPECT_EQ(Guarded(-1, []() -> int { throw 42; }), -1);
    EXPECT_EQ(Guarded(-1, [] { return 7; }), 7);
    bool ran = false;
    Guarded([&] {
        ran = true;
        throw std::bad_alloc();
    });
    EXPECT_TRUE(ran);
}

// Work the user must hear of (a save on closing, an activation) is not
// swallowed: its failure reaches the report in a few words.
TEST(GuardedReporting, HandsEveryFailureToTheReportAndLetsNothingEscape)
{
    static_assert(noexcept(GuardedReporting([] {}, [](const char *) {})));
    std::vector<std::string> reports;
    const auto report = [&](const char *why) { reports.emplace_back(why); };
    GuardedReporting([] {}, report);
    GuardedReporting([] { throw std::bad_alloc(); }, report);
    GuardedReporting([] { throw std::runtime_error("the share went away"); }, report);
    GuardedReporting([] { throw 42; }, report);
    EXPECT_EQ(reports, (std::vector<std::string>{"not enough memory", "the share went away", "an unexpected failure"}));
    GuardedReporting([] { throw 1; }, [](const char *) { throw std::bad_alloc(); });
}

TEST(Guarded, AListCellWhoseTextCannotBeMadeReachesTheHostEmpty)
{
    const ScopedVariable variable("DIRVANE_GUARDED", "D:\\Guarded");
    DirvaneSession session;
    session.Start();
    session.AddEntries({{"Guarded", 1, nullptr, "DIRVANE_GUARDED"}});
    std::string cell = "not called";
    bool escaped = false;
    session.Host().onUiThread([&] {
        FailAllocations = true;
        try {
            const char *text = EntryCellText(nullptr, 0, 3);
            FailAllocations = false;
            cell = text ? text : "(null)";
        } catch (...) {
            FailAllocations = false;
            escaped = true;
        }
    });
    EXPECT_FALSE(escaped);
    EXPECT_EQ(cell, "");
    // With memory back, the same cell reads the variable again.
    EXPECT_EQ(session.Control("Available Content Dirs").rows.at(0).at(3), "DIRVANE_GUARDED (D:\\Guarded)");
}

} // namespace
