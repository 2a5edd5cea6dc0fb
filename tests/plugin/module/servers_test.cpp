// Both servers build the main panel; only the manager shows it.
#include "support/dirvane_session.h"

#include "plugin/state/plugin_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// The parameter is the server name that goes to Start, so one body runs for the manager and for
// the quick switch server, each with a host and session of its own.
class RefusedMainPanel : public ::testing::TestWithParam<const char *> {};

TEST_P(RefusedMainPanel, ReportsItAndEndsTheActivation)
{
    layoutsim::HostOptions options;
    // The main panel's title starts with this word, as the manager's test below shows, so the
    // prefix makes the host refuse that panel.
    options.failPanelPrefix = "Dirvane";
    DirvaneSession session(options);
    session.Start(GetParam());
    EXPECT_TRUE(session.Host().finished());
    EXPECT_EQ(session.Finish(), 0);
    const std::vector<std::string> &transcript = session.Host().transcript();
    EXPECT_THAT(transcript, Contains("message: Error creating main panel, aborting"));
    // A transcript line carries the panel's title after "panel open:", so the matcher looks for
    // the substring in each line instead of comparing whole lines.
    EXPECT_THAT(transcript, Not(Contains(HasSubstr("panel open:"))));
    EXPECT_THAT(transcript, Not(Contains(HasSubstr("command:"))));
}

INSTANTIATE_TEST_SUITE_P(BothServers, RefusedMainPanel, ::testing::Values("KX-V_Dirvane", "KX-V_Skipto"));

TEST(ManagerServer, OpensItsPanelModallyAndReturnsWhenTheUserClosesIt)
{
    DirvaneSession session;
    session.Start();
    // Start returns while the manager's panel is still open. The activation ends only after the
    // close() further down, which is why finished() is checked on both sides of it.
    ASSERT_FALSE(session.Host().finished());
    const std::optional<layoutsim::PanelView> panel = session.Host().topPanel();
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->title, "Dirvane " DIRVANE_VERSION_TEXT " - Copyright (c) 2026 the Dirvane authors");
    bool activeWhileOpen = false;
    // The state belongs to the running activation, so it is read on the UI thread and only the
    // boolean is brought back to the test.
    session.Host().onUiThread([&] { activeWhileOpen = ActiveState != nullptr; });
    EXPECT_TRUE(activeWhileOpen);
    ASSERT_TRUE(session.Host().close());
    EXPECT_TRUE(session.Host().finished());
    EXPECT_EQ(ActiveState, nullptr) << "the state is torn down with the activation";
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_THAT(session.Host().transcript(),
                ::testing::ElementsAre("message: Dirvane Error:  Settings path invalid; unable to load config | "
                                       "Any changes to content directory entries will not be saved.",
                                       "panel open: " + panel->title, "panel close: " + panel->title, "result: 0"));
}

} // namespace

namespace {

TEST(QuickSwitchServer, BuildsThePanelWithoutEverShowingIt)
{
    DirvaneSession session;
    session.Start("KX-V_Skipto");
    EXPECT_TRUE(session.Host().finished());
    EXPECT_EQ(session.Finish(), 0);
    // The whole transcript must match, so a panel line or a message such as the manager's settings
    // warning would fail the test.
    EXPECT_THAT(session.Host().transcript(), ::testing::ElementsAre("result: 0"));
}

} // namespace
