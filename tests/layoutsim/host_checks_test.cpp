// The host checks the plug-in's calls as Layout would: each wrong call is one
// "error:" line on the transcript, fails the run and crashes nothing.
#include <memory>

#include "fake_plugin.h"

using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;
using ::testing::ElementsAre;

namespace {

// Does nothing when called; the rows below need a real function whose address can be passed in the
// wrong way.
void HOST_CALL drawNothing(PanelID, void *, int)
{
}

void HOST_CALL ignoreEvent(ControlID, void *)
{
}

// A wrong call made on the panel "Checks" with its button "B".
using WrongCall = void (*)(PluginSide &p, PanelID panel, ControlID button);

// `what` names the row in a failure, and `error` is the complete transcript line, not a part of
// it.
struct Case {
    const char *what;
    WrongCall call;
    const char *error;
};

// The rows are lambdas without captures, because WrongCall is a plain function pointer; what they
// need comes in as arguments. The panel is never opened before the call. Numbers such as
// PAN_TO_FRONT + 1 lie just past a known attribute, here 23 + 1, hence "unknown attribute 24".
const Case kCases[] = {
    {"a stale control record",
     [](PluginSide &p, PanelID, ControlID) {
         PanelID gone = p.create("Gone");
         ControlID stale = p.addButton(gone, "X");
         p.panels->destroy(gone);
         // The call goes through the record after its panel is gone, so this row relies on the
         // host keeping the records of destroyed panels readable.
         stale->draw(stale, DRAW_RENDER);
     },
     "error: draw control: the control's panel was destroyed"},
    {"a foreign control record",
     [](PluginSide &, PanelID, ControlID button) {
         // The copy has the same contents and function pointers as the button, so only its address
         // can show the host that it is not one of its own records.
         ControlRecord copy = *button;
         ValueRecord value{};
         // A valid integer value, so that the copied record is the only thing wrong with the call.
         value.integer = {VALUE_INTEGER, 0, 0};
         copy.get(&copy, CTL_X, &value);
     },
     "error: control get: not a control record of the host"},
    {"a foreign record to nextControl",
     [](PluginSide &p, PanelID panel, ControlID button) {
         // The same copy, this time handed to a panel service together with the right panel.
         ControlRecord copy = *button;
         p.panels->nextControl(panel, &copy);
     },
     "error: next control: not a control record of the host"},
    {"another panel's control to nextControl",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->nextControl(panel, p.addButton(p.create("Other"), "Y")); },
     "error: next control \"Checks\": the control belongs to \"Other\""},
    {"an unknown panel attribute",
     [](PluginSide &p, PanelID panel, ControlID) { p.panelSet(panel, PAN_TO_FRONT + 1, 1); },
     "error: panel set \"Checks\": unknown attribute 24"},
    {"a panel attribute layoutsim does not serve",
     [](PluginSide &p, PanelID panel, ControlID) { p.panelGet(panel, PAN_INSTANCE); },
     "error: panel get \"Checks\": attribute 14 (instance) is not served by layoutsim"},
    {"an unknown control attribute",
     [](PluginSide &p, PanelID, ControlID button) { p.get(button, CTL_ACTIVATE + 1); },
     "error: get control \"B\" of \"Checks\": unknown attribute 22"},
    {"a control attribute layoutsim does not serve",
     [](PluginSide &p, PanelID, ControlID button) { p.set(button, CTL_RANGE_MIN, 0); },
     "error: set control \"B\" of \"Checks\": attribute 19 (range min) is not served by layoutsim"},
    {"a panel callback passed by the address of a variable",
     [](PluginSide &p, PanelID panel, ControlID) {
         // `&draw` is the address of a variable on the stack that holds the function, not the
         // function. Both convert to void *, so the compiler accepts the mistake and the host has
         // to notice it.
         PanelDrawFunc draw = drawNothing;
         p.panels->set(panel, PAN_USER_DRAW, &draw);
     },
     "error: panel set \"Checks\": attribute 7 (user draw) is not a function: pass the function itself, not its "
     "address"},
    {"a panel callback passed by a heap address",
     [](PluginSide &p, PanelID panel, ControlID) {
         // The same mistake with an address on the heap, which lies in other memory than a local
         // variable. The holder is freed when the lambda ends, so the host must not keep the
         // pointer.
         auto held = std::make_unique<PanelHookFunc>(nullptr);
         p.panels->set(panel, PAN_USER_CLOSE, held.get());
     },
     "error: panel set \"Checks\": attribute 10 (user close) is not a function: pass the function itself, not its "
     "address"},
    {"a control callback passed by address",
     [](PluginSide &p, PanelID, ControlID button) {
         ControlEventFunc event = ignoreEvent;
         // setPointer passes on what it is given, here the variable's address; PluginSide::onEvent
         // would pass the function itself.
         p.setPointer(button, CTL_USER_EVENT, &event);
     },
     "error: set control \"B\" of \"Checks\": attribute 14 (user event) is not a function: pass the function itself, "
     "not its address"},
    {"a directory control before the lookup is in globalFun",
     [](PluginSide &p, PanelID panel, ControlID) { p.addText(panel, "DirControl", "Dir", 20); },
     "error: add control \"DirControl\" to \"Checks\": the panel services' globalFun holds no lookup function"},
    {"a load control before the lookup is in globalFun",
     [](PluginSide &p, PanelID panel, ControlID) { p.addText(panel, "LoadControl", "File", 20); },
     "error: add control \"LoadControl\" to \"Checks\": the panel services' globalFun holds no lookup function"},
    {"a save button before the lookup is in globalFun",
     [](PluginSide &p, PanelID panel, ControlID) { p.addText(panel, "SaveButtonControl", "Save", 80); },
     "error: add control \"SaveButtonControl\" to \"Checks\": the panel services' globalFun holds no lookup "
     "function"},
    {"a panel created with a second argument",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->create("Odd", panel); },
     "error: create panel \"Odd\": the second argument must be null"},
    {"unknown open flags",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->open(panel, 256); },
     "error: open panel \"Checks\": unknown flags 256"},
    {"unknown handle flags",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->handle(panel, 4); },
     "error: handle panel \"Checks\": unknown flags 4"},
    {"an unknown colour",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->drawFuncs->drawBox(panel, 5, 0, 0, 1, 1); },
     "error: draw box: unknown colour 5"},
    {"a pixel drawn into a panel that is not open",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->drawFuncs->drawPixel(panel, COLOUR_BLACK, 0, 0); },
     "error: draw pixel \"Checks\": drew into a panel that is not open"},
    {"an RGB pixel drawn into a panel that is not open",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->drawFuncs->drawRGBPixel(panel, 1, 2, 3, 0, 0); },
     "error: draw RGB pixel \"Checks\": drew into a panel that is not open"},
    {"a line drawn into a panel that is not open",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->drawFuncs->drawLine(panel, COLOUR_BLACK, 0, 0, 5, 5); },
     "error: draw line \"Checks\": drew into a panel that is not open"},
    {"a box drawn into a panel that is not open",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->drawFuncs->drawBox(panel, COLOUR_BLACK, 0, 0, 5, 5); },
     "error: draw box \"Checks\": drew into a panel that is not open"},
    {"an RGB box drawn into a panel that is not open",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->drawFuncs->drawRGBBox(panel, 1, 2, 3, 0, 0, 5, 5); },
     "error: draw RGB box \"Checks\": drew into a panel that is not open"},
    {"a border drawn into a panel that is not open",
     [](PluginSide &p, PanelID panel, ControlID) { p.panels->drawFuncs->drawBorder(panel, 0, 0, 0, 5, 0); },
     "error: draw border \"Checks\": drew into a panel that is not open"},
    {"a text drawn into a panel that is not open",
     [](PluginSide &p, PanelID panel, ControlID) {
         // The colour is valid, so the closed panel is the only mistake. The row with colour 5
         // also draws into a closed panel but expects just the colour error, so the host has to
         // check the colour first and stop there.
         p.panels->drawFuncs->drawText(panel, "Ready", COLOUR_TEXT_BLACK, 0, 0);
     },
     "error: draw text \"Checks\": drew into a panel that is not open"},
    {"a generic entry layoutsim does not serve",
     [](PluginSide &p, PanelID, ControlID) { p.generic->saveScene("C:\\scene.lws"); },
     "error: the plug-in called the generic record's saveScene, which layoutsim does not serve"},
};

// Every row gets its own host, because failed() and the transcript belong to the host and would
// otherwise carry over from the row before.
TEST_F(HostTest, EachWrongCallIsOneErrorLine)
{
    for (const Case &c : kCases) {
        start([&](PluginSide &p) {
            PanelID panel = p.create("Checks");
            // The button is added before the wrong call runs, and neither creation may leave a
            // line of its own on the transcript.
            c.call(p, panel, p.addButton(panel, "B"));
            return 0;
        });
        EXPECT_TRUE(host->failed()) << c.what;
        // Matches the whole transcript, so a second error caused by the same call would fail the
        // row. There is no "result:" line because finishRun is not called.
        EXPECT_THAT(host->transcript(), ElementsAre(c.error)) << c.what;
        // Ends this row's host now; the framework calls TearDown once more after the last row.
        TearDown();
    }
}

// The counterpart of the closed-panel rows above: only the drawing functions need an open panel,
// while a control may be drawn or changed before that.
TEST_F(HostTest, ControlsOfAPanelThatIsNotOpenMayBeDrawnAndSetAndItsTextsMeasured)
{
    start([](PluginSide &p) {
        PanelID panel = p.create("Closed");
        ControlID button = p.addButton(panel, "B");
        p.draw(button, DRAW_GHOST);
        p.set(button, CTL_X, 20);
        // Measuring puts nothing on the panel, so it must give a width even while the panel is
        // closed.
        EXPECT_GT(p.panels->drawFuncs->textWidth(panel, "Ready"), 0);
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

TEST_F(HostTest, FileControlsAreFineOnceTheLookupIsInGlobalFun)
{
    start([](PluginSide &p) {
        // Has to come before the controls are added. The three rows above make the same kind of
        // calls without it and are told that globalFun holds no lookup function.
        p.panels->globalFun = p.lookup;
        PanelID panel = p.create("Files");
        // The type name also serves as the label, so each control can be told from the others.
        for (const char *type : {"DirControl", "LoadControl", "SaveButtonControl"})
            EXPECT_NE(p.addText(panel, type, type, 20), nullptr) << type;
        return 0;
    });
    EXPECT_FALSE(host->failed());
}

}  // namespace
