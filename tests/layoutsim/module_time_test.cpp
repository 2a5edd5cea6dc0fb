// The module's own time, apart from the host's: its activation and the
// callbacks count, the host's services (waiting for the user among them) do not.
#include <windows.h>

#include <chrono>

#include "fake_plugin.h"

using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;

namespace {

constexpr double kBusyMilliseconds = 2;

// Keeps the module's code running for at least kBusyMilliseconds.
void busy()
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(kBusyMilliseconds);
    while (std::chrono::steady_clock::now() < end) {
    }
}

class ModuleTimeTest : public HostTest {};

TEST_F(ModuleTimeTest, TheActivationAndCallbacksCountButWaitingInsideAServiceDoesNot)
{
    EXPECT_EQ(makeHost().moduleMilliseconds(), 0);
    run([](PluginSide &p) {
        busy();
        PanelID panel = p.create("Main");
        p.onEvent(p.addButton(panel, "Work"), [](ControlID, void *) { busy(); });
        p.panels->open(panel, PANEL_OPEN_BLOCKING);
        p.panels->destroy(panel);
        return 0;
    });
    const double opened = host->moduleMilliseconds();
    EXPECT_GE(opened, kBusyMilliseconds);
    Sleep(20);
    EXPECT_EQ(host->moduleMilliseconds(), opened) << "the panel waits for the user inside the host's open";
    ASSERT_TRUE(host->click("Work"));
    const double clicked = host->moduleMilliseconds();
    EXPECT_GE(clicked, opened + kBusyMilliseconds) << "the button's event is the module's, inside the host's open";
    host->finishRun();
    EXPECT_GE(host->moduleMilliseconds(), clicked);
    EXPECT_FALSE(host->failed());
}

}  // namespace
