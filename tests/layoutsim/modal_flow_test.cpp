// The modal flow as a user meets it: panels that wait for the user, events
// on the UI thread, nested panels, non-blocking opens, keys and the end of
// the run.
#include <windows.h>

#include "fake_plugin.h"

using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;
using layoutsim_test::plugin;
using ::testing::ElementsAre;

namespace {

// Plays the user from the test's thread while the plug-in's code runs on the host's UI thread.
// start runs the given function until it waits for the user or returns; then click, key, type,
// choose, select and close each act on the topmost panel and come back once the plug-in has dealt
// with the action, so results can be read at once. Handlers are plain function pointers and share
// state through these globals, or report through messages, which land in the transcript between
// the host's own lines and so prove the order. finishRun closes what is still open and adds the
// result line.
DWORD g_eventThread = 0;
int g_events = 0;
// Lets the OK handler in openInner find its panel, as a lambda used as a function pointer cannot
// capture it.
PanelID g_inner = nullptr;

// Leaves no message, so a test sees it only through the counter and the thread id.
void HOST_CALL countEvent(ControlID, void *)
{
    ++g_events;
    g_eventThread = GetCurrentThreadId();
}

// Reads the control's value back from inside the event, which shows that the host stores the
// user's change before it calls the handler.
void HOST_CALL reportEvent(ControlID control, void *)
{
    plugin().messages->error(("event " + std::to_string(plugin().get(control, CTL_VALUE))).c_str(), nullptr);
}

void HOST_CALL reportText(ControlID control, void *)
{
    plugin().messages->error(("typed " + plugin().text(control)).c_str(), nullptr);
}

void HOST_CALL openInner(ControlID, void *)
{
    PanelID inner = plugin().create("Inner");
    // Set before the open, since the click on OK arrives while the open is still waiting.
    g_inner = inner;
    ControlID ok = plugin().addButton(inner, "OK");
    plugin().onEvent(ok, [](ControlID, void *) { plugin().panels->close(g_inner); });
    // Waits inside the outer panel's event, which therefore cannot return until the inner panel
    // has closed.
    plugin().panels->open(inner, PANEL_OPEN_BLOCKING);
    plugin().messages->error("inner returned", nullptr);
    // Destroyed only after the open has returned; the OK handler merely closes it, as the open is
    // still running on that panel.
    plugin().panels->destroy(inner);
}

// A panel with one button, opened modally: returns once the user closed it.
PanelID runPanelWithButton(PluginSide &p, const char *title, const char *label, ControlEventFunc event)
{
    PanelID panel = p.create(title);
    p.onEvent(p.addButton(panel, label), event);
    p.panels->open(panel, PANEL_OPEN_BLOCKING);
    // Closed but not destroyed: the caller may still use the panel and is the one to destroy it.
    return panel;
}

// Resets the counters before each test, because globals outlive a fixture. g_inner needs no reset:
// openInner sets it before its button can be clicked.
class ModalFlowTest : public HostTest {
protected:
    void SetUp() override
    {
        g_events = 0;
        g_eventThread = 0;
    }
};

TEST_F(ModalFlowTest, AModalPanelWaitsForTheUserAndEventsRunOnTheUiThread)
{
    start([](PluginSide &p) {
        PanelID panel = runPanelWithButton(p, "Main", "Count", countEvent);
        p.messages->error("after the panel", nullptr);
        p.panels->destroy(panel);
        return 5;
    });
    // start has returned although the plug-in's function has not: it is waiting inside the
    // blocking open.
    EXPECT_FALSE(host->finished());
    ASSERT_TRUE(host->topPanel());
    EXPECT_EQ(host->topPanel()->title, "Main");
    EXPECT_TRUE(host->click("Count"));
    // "#1" names a control by its position, counted from one in the order of adding, so this is
    // the Count button again.
    EXPECT_TRUE(host->click("#1"));
    EXPECT_EQ(g_events, 2);
    EXPECT_NE(g_eventThread, GetCurrentThreadId());
    EXPECT_TRUE(host->close());
    // Closing the last panel lets the function run to its end, so the result is there before
    // finishRun is called.
    EXPECT_TRUE(host->finished());
    EXPECT_EQ(host->result(), 5);
    // Gives the same result again and writes the "result: 5" line.
    EXPECT_EQ(host->finishRun(), 5);
    EXPECT_THAT(host->transcript(),
                ElementsAre("panel open: Main", "panel close: Main", "message: after the panel", "result: 5"));
}

TEST_F(ModalFlowTest, NestedModalPanelsReturnInOrder)
{
    start([](PluginSide &p) {
        runPanelWithButton(p, "Outer", "Open", openInner);
        return 0;
    });
    ASSERT_TRUE(host->click("Open"));
    EXPECT_EQ(host->topPanel()->title, "Inner");
    // The outer panel stays open below the inner one, still waiting for its event to return.
    EXPECT_EQ(host->panels().size(), 2u);
    EXPECT_FALSE(host->click("Open")) << "only the topmost panel takes actions";
    EXPECT_TRUE(host->click("OK"));
    EXPECT_EQ(host->topPanel()->title, "Outer");
    // Closes Outer on the user's behalf, which is why the transcript shows its close though the
    // test never asks for one.
    host->finishRun();
    EXPECT_THAT(host->transcript(),
                ElementsAre("panel open: Outer", "panel open: Inner",
                            "error: click \"Open\": no such control on \"Inner\"", "panel close: Inner",
                            "message: inner returned", "panel close: Outer", "result: 0"));
}

TEST_F(ModalFlowTest, NonBlockingOpenThenEventProcessingWithUserOpenAndKeys)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("About");
        // The size is fixed so that the position can be computed: with height 200 on a screen 1200
        // high, the centred panel starts at y 500.
        p.panelSet(panel, PAN_W, 300);
        p.panelSet(panel, PAN_H, 200);
        // The unary plus turns the lambda into a function pointer, which can be cast to void *;
        // the lambda object itself cannot.
        p.panelSetPointer(panel, PAN_USER_OPEN, (void *)+[](PanelID opened, void *) {
            // Sets only x. The test then finds x at 11 and y still centred, so each coordinate is
            // settled on its own.
            plugin().panelSet(opened, PAN_X, 11);
            plugin().messages->error("opened", nullptr);
        });
        p.panelSetPointer(panel, PAN_USER_KEYS, (void *)+[](PanelID keyed, void *, unsigned short key) {
            plugin().messages->error(("key " + std::to_string(key)).c_str(), nullptr);
            if (key == KEY_RETURN)
                plugin().panels->close(keyed);
            return 1;
        });
        // Without the blocking flag the open returns at once, but only after the open hook has
        // run: "opened" comes before "open returned".
        EXPECT_EQ(p.panels->open(panel, PANEL_OPEN_FRAME | PANEL_OPEN_PASS_ALL_KEYS), 1);
        p.messages->error("open returned", nullptr);
        // This call does the waiting that the open did not, and start returns to the test while it
        // waits.
        EXPECT_EQ(p.panels->handle(panel, PANEL_EVENTS_UNTIL_CLOSED), 0) << "the panel has closed";
        p.messages->error("events done", nullptr);
        p.panels->destroy(panel);
        return 0;
    });
    ASSERT_TRUE(host->topPanel());
    EXPECT_EQ(host->topPanel()->x, 11);
    EXPECT_EQ(host->topPanel()->y, (1200 - 200) / 2) << "a panel nobody placed opens centred";
    EXPECT_TRUE(host->key(65));
    EXPECT_TRUE(host->key(KEY_RETURN));
    // Return closed the panel, so handle came back and the function ended with no help from
    // finishRun.
    EXPECT_TRUE(host->finished());
    host->finishRun();
    EXPECT_THAT(host->transcript(), ElementsAre("panel open: About", "message: opened", "message: open returned",
                                                "message: key 65", "message: key 4130", "panel close: About",
                                                "message: events done", "result: 0"));
}

TEST_F(ModalFlowTest, HandleWaitsForOneActionWithFlagOneAndForNoneWithFlagTwo)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("Stepper");
        p.onEvent(p.addButton(panel, "Count"), countEvent);
        p.panels->open(panel, 0);
        EXPECT_EQ(p.panels->handle(panel, PANEL_EVENTS_ALL), 1) << "nothing pending: returns at once";
        p.messages->error("pending handled", nullptr);
        // Each pass waits for one user action. Two clicks give "events 1" and "events 2"; the
        // close makes handle return 0, which ends the loop without a third message.
        while (p.panels->handle(panel, PANEL_EVENTS_BLOCKING))
            p.messages->error(("events " + std::to_string(g_events)).c_str(), nullptr);
        p.panels->destroy(panel);
        return 0;
    });
    EXPECT_TRUE(host->click("Count"));
    EXPECT_TRUE(host->click("Count"));
    EXPECT_TRUE(host->close());
    host->finishRun();
    EXPECT_THAT(host->transcript(), ElementsAre("panel open: Stepper", "message: pending handled",
                                                "message: events 1", "message: events 2", "panel close: Stepper",
                                                "result: 0"));
}

// Reports a panel hook with the panel's user data, its title.
void reportHook(const char *hook, void *userData)
{
    // The user data must be a text ending in a null character, as hookedPanel sets it.
    plugin().messages->error((std::string(hook) + " " + static_cast<const char *>(userData)).c_str(), nullptr);
}

PanelID hookedPanel(const char *title)
{
    PluginSide &p = plugin();
    PanelID panel = p.create(title);
    // Hands over the title's address, so the text must live as long as the panel; the callers pass
    // string literals.
    p.panelSetPointer(panel, PAN_USER_DATA, const_cast<char *>(title));
    p.panelSetPointer(panel, PAN_USER_OPEN, (void *)+[](PanelID, void *data) { reportHook("open", data); });
    p.panelSetPointer(panel, PAN_USER_ACTIVATE, (void *)+[](PanelID, void *data) { reportHook("activate", data); });
    p.panelSetPointer(panel, PAN_USER_CLOSE, (void *)+[](PanelID, void *data) { reportHook("close", data); });
    return panel;
}

TEST_F(ModalFlowTest, OpenActivateAndCloseCallbacksGetThePanelsUserData)
{
    start([](PluginSide &p) {
        PanelID outer = hookedPanel("Outer");
        void *data = nullptr;
        p.panels->get(outer, PAN_USER_DATA, &data);
        EXPECT_STREQ(static_cast<const char *>(data), "Outer") << "get writes the pointer through a void **";
        // The inner panel is built and opened inside the outer button's event, so Outer is still
        // open when Inner's hooks run.
        p.onEvent(p.addButton(outer, "Open"), [](ControlID, void *) {
            PanelID inner = hookedPanel("Inner");
            plugin().onEvent(plugin().addButton(inner, "OK"), [](ControlID control, void *) {
                // The handler gets its panel from the control's own user data, which serves where
                // openInner uses a global.
                plugin().panels->close(static_cast<PanelID>(plugin().pointer(control, CTL_USER_DATA)));
            });
            // Asking for the control after none gives the first one, here the OK button. It has to
            // be stored before the open, since the click reads it.
            plugin().setPointer(plugin().panels->nextControl(inner, nullptr), CTL_USER_DATA, inner);
            plugin().panels->open(inner, PANEL_OPEN_BLOCKING);
            plugin().panels->destroy(inner);
        });
        p.panels->open(outer, PANEL_OPEN_BLOCKING);
        return 0;
    });
    EXPECT_TRUE(host->click("Open"));
    EXPECT_TRUE(host->click("OK"));
    EXPECT_TRUE(host->close());
    host->finishRun();
    EXPECT_FALSE(host->failed());
    // The host's own line comes before the hook's message. When Inner closes, Outer hears activate
    // a second time, as it is on top again.
    EXPECT_THAT(host->transcript(),
                ElementsAre("panel open: Outer", "message: open Outer", "message: activate Outer", "panel open: Inner",
                            "message: open Inner", "message: activate Inner", "panel close: Inner",
                            "message: close Inner", "message: activate Outer", "panel close: Outer",
                            "message: close Outer", "result: 0"));
}

TEST_F(ModalFlowTest, UserActionsChangeValuesAndRunEvents)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("Values");
        ControlDesc boolean{};
        boolean.type = DESC_BOOLEAN;
        p.onEvent(p.add(panel, "BoolButtonControl", boolean, "Modify Dirs"), reportEvent);
        p.onEvent(p.add(panel, "BoolControl", boolean, "Flag"), reportEvent);
        // The null entry ends the list, so the popup has two items and the valid choices are 0 and
        // 1.
        static const char *items[] = {"Specific Dir", "Env Variable", nullptr};
        ControlDesc choice{};
        choice.choice = {DESC_CHOICE, items, 90};
        p.onEvent(p.add(panel, "PopupControl", choice, ""), reportEvent);
        p.onEvent(p.addText(panel, "EditControl", "Comment", 40), reportText);
        ControlDesc list{};
        // A list that shows 2 rows at a time and holds 5, so rows 0 to 4 can be selected. The
        // width callback gives 100 for the first column and 0 for the next, which ends the
        // columns.
        list.multiList = {DESC_MULTI_LIST, 200, 2, 0, [](void *) { return 5; },
                          [](void *, int, int) { return "cell"; }, [](void *, int c) { return c == 0 ? 100 : 0; }};
        p.onEvent(p.add(panel, "MultiListBoxControl", list, "List"), reportEvent);
        p.panels->open(panel, PANEL_OPEN_BLOCKING);
        return 0;
    });
    EXPECT_TRUE(host->click("Modify Dirs"));
    EXPECT_TRUE(host->click("Modify Dirs"));
    EXPECT_TRUE(host->click("Flag"));
    // The popup has an empty label and can only be reached by position: it was the third control
    // added.
    EXPECT_TRUE(host->choose("#3", 1));
    // A refused action returns false and writes an error, and the control's event does not run.
    EXPECT_FALSE(host->choose("#3", 2));
    EXPECT_TRUE(host->type("Comment", "My C:\\path"));
    EXPECT_TRUE(host->select("List", 4));
    EXPECT_FALSE(host->select("List", 5));
    EXPECT_FALSE(host->type("Flag", "x"));
    EXPECT_FALSE(host->click("Nothing"));
    auto list = host->control("List");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->value, 4);
    // With 2 rows in view, showing row 4 at the bottom puts row 4 - 2 + 1 = 3 at the top.
    EXPECT_EQ(list->firstRow, 3) << "the list scrolls to show the selected row";
    EXPECT_EQ(host->control("Comment")->text, "My C:\\path");
    host->finishRun();
    EXPECT_THAT(host->transcript(),
                ElementsAre("panel open: Values", "message: event 1", "message: event 0", "message: event 1",
                            "message: event 1", "error: choose #3: no item 2 (the popup has 2)",
                            "message: typed My C:\\path", "message: event 4",
                            "error: select \"List\": no row 5 (the list has 5)",
                            "error: type \"Flag\": a check box cannot take it",
                            "error: click \"Nothing\": no such control on \"Values\"", "panel close: Values",
                            "result: 0"));
}

TEST_F(ModalFlowTest, GhostedErasedAndParkedControlsAreNotUsable)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("States");
        ControlID ghosted = p.addButton(panel, "Ghosted");
        ControlID erased = p.addButton(panel, "Erased");
        ControlID parked = p.addButton(panel, "Parked");
        // All three get the counting handler, so a refused click that still reached its button
        // would show in g_events.
        for (ControlID control : {ghosted, erased, parked})
            p.onEvent(control, countEvent);
        p.draw(ghosted, DRAW_GHOST);
        p.draw(erased, DRAW_ERASE);
        p.set(parked, CTL_Y, -100);
        p.panels->open(panel, PANEL_OPEN_BLOCKING);
        return 0;
    });
    EXPECT_FALSE(host->click("Ghosted"));
    // An erased control keeps its number: the button in second place is still "#2".
    EXPECT_FALSE(host->click("#2"));
    EXPECT_FALSE(host->click("Parked"));
    EXPECT_EQ(g_events, 0);
    EXPECT_THAT(host->transcript(), ElementsAre("panel open: States", "error: click \"Ghosted\": the control is ghosted",
                                                "error: click #2: the control is erased",
                                                "error: click \"Parked\": the control lies outside the panel"));
}

TEST_F(ModalFlowTest, OnUiThreadRunsCodeOnTheUiThreadWhileAPanelIsOpen)
{
    start([](PluginSide &p) {
        runPanelWithButton(p, "Main", "Count", countEvent);
        return 0;
    });
    DWORD thread = 0;
    // Returns only after the code has run, so the local it fills by reference can be read on the
    // next line.
    host->onUiThread([&] {
        thread = GetCurrentThreadId();
        plugin().messages->error("from the test", nullptr);
    });
    // Still 0 if the code never ran, which the comparison with the test's own thread would not
    // notice.
    EXPECT_NE(thread, 0u);
    EXPECT_NE(thread, GetCurrentThreadId());
    EXPECT_EQ(host->transcript().back(), "message: from the test");
}

TEST_F(ModalFlowTest, FinishRunClosesEveryOpenPanelAsAUserWould)
{
    start([](PluginSide &p) {
        runPanelWithButton(p, "Outer", "Open", openInner);
        p.messages->error("outer returned", nullptr);
        return 2;
    });
    // Leaves two panels open, the outer one in the middle of its event.
    host->click("Open");
    // Closes from the top down. Inner has to go first, because Outer's open cannot return while
    // openInner waits.
    EXPECT_EQ(host->finishRun(), 2);
    EXPECT_TRUE(host->panels().empty());
    EXPECT_THAT(host->transcript(),
                ElementsAre("panel open: Outer", "panel open: Inner", "panel close: Inner", "message: inner returned",
                            "panel close: Outer", "message: outer returned", "result: 2"));
}

TEST_F(ModalFlowTest, AFailPanelPrefixRefusesMatchingTitles)
{
    layoutsim::HostOptions options;
    options.failPanelPrefix = "Create";
    bool refused = false, made = false;
    start([&](PluginSide &p) {
        // The refusal reaches the plug-in as a null panel and is not an error of the run, so
        // failed stays false.
        refused = p.create("Create Content Directory Structure") == nullptr;
        made = p.create("Dirvane") != nullptr;
        return 0;
    }, options);
    EXPECT_TRUE(refused);
    EXPECT_TRUE(made);
    EXPECT_FALSE(host->failed());
}

TEST_F(ModalFlowTest, ActionsWithoutAnOpenPanelAreErrors)
{
    start([](PluginSide &) { return 0; });
    EXPECT_TRUE(host->finished());
    EXPECT_FALSE(host->click("OK"));
    EXPECT_FALSE(host->close());
    EXPECT_FALSE(host->key(KEY_RETURN));
    EXPECT_TRUE(host->failed());
    // The function has ended, yet there is no result line, as finishRun was not called.
    EXPECT_THAT(host->transcript(), ElementsAre("error: click \"OK\": no open panel", "error: close: no open panel",
                                                "error: key 4130: no open panel"));
}

}  // namespace
