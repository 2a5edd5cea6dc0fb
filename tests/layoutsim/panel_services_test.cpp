// The panel services table as a plug-in uses it: a writable table, pointer
// attributes passed by value, the walk through a panel's control records.
#include "fake_plugin.h"

using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;

namespace {

// The test that stores this opens no panel; it needs only an address to hand in and compare.
void HOST_CALL drawNothing(PanelID, void *, int)
{
}

void HOST_CALL ignoreEvent(ControlID, void *)
{
}

TEST_F(HostTest, ThePanelServicesAreWritableAndEveryRunStartsWithTheirPluginSlotsEmpty)
{
    makeHost();
    // Both slots get non-null values before the run, so the nulls seen inside it must come from
    // the clearing at its start.
    host->panelServices()->userData = host.get();
    host->panelServices()->globalFun = host->lookup();
    int stored = 0;
    run([&](PluginSide &p) {
        EXPECT_EQ(p.panels, host->panelServices());
        EXPECT_EQ(p.panels->userData, nullptr);
        EXPECT_EQ(p.panels->globalFun, nullptr);
        // What the plug-in stores must outlast the run, as the checks after it read the same
        // table. The int lives outside the lambda, so its address is still good to compare then.
        p.panels->userData = &stored;
        p.panels->globalFun = p.lookup;
        return 0;
    });
    EXPECT_EQ(host->panelServices()->userData, &stored);
    EXPECT_EQ(host->panelServices()->globalFun, host->lookup());
}

TEST_F(HostTest, PointerAttributesPassedByValueAreTakenAsTheyCome)
{
    // Static, so that a lambda without captures can name them; only their addresses matter.
    static int panelData = 0, controlData = 0;
    start([](PluginSide &p) {
        PanelID panel = p.create("Pointers");
        ControlID button = p.addButton(panel, "B");
        p.panelSetPointer(panel, PAN_USER_DATA, &panelData);
        p.panelSetPointer(panel, PAN_USER_DRAW, (void *)drawNothing);
        p.setPointer(button, CTL_USER_DATA, &controlData);
        p.onEvent(button, ignoreEvent);
        void *data = nullptr, *draw = nullptr;
        p.panels->get(panel, PAN_USER_DATA, &data);
        p.panels->get(panel, PAN_USER_DRAW, &draw);
        EXPECT_EQ(data, &panelData);
        EXPECT_EQ(draw, (void *)drawNothing);
        EXPECT_EQ(p.pointer(button, CTL_USER_DATA), &controlData);
        EXPECT_EQ(p.pointer(button, CTL_USER_EVENT), (void *)ignoreEvent);
        p.panelSetPointer(panel, PAN_USER_DRAW, nullptr);  // null clears a callback
        // The variable still holds drawNothing from the read before, so a null now shows that get
        // wrote it.
        p.panels->get(panel, PAN_USER_DRAW, &draw);
        EXPECT_EQ(draw, nullptr);
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, NextControlWalksThePanelsControlsInCreationOrder)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("Walk");
        EXPECT_EQ(p.panels->nextControl(panel, nullptr), nullptr) << "no controls yet";
        std::vector<ControlID> made = {p.addButton(panel, "A"), p.addText(panel, "EditControl", "B", 5),
                                       p.addButton(panel, "C")};
        // A control on a second panel, made last: a walk that strayed across panels would return
        // it as a fourth.
        p.addButton(p.create("Other"), "D");
        std::vector<ControlID> walked;
        // Null asks for the first control, and a control for the one after it. The bound of ten
        // turns a walk in circles into a failed comparison rather than a test that never ends.
        for (ControlID control = p.panels->nextControl(panel, nullptr); control && walked.size() < 10;
             control = p.panels->nextControl(panel, control))
            walked.push_back(control);
        EXPECT_EQ(walked, made);
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

}  // namespace
