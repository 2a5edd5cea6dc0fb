// The list's cells, the variable popup and the status line as the host draws them.
#include "support/dirvane_session.h"
#include "support/scoped_variable.h"

#include "plugin/view/status_line.h"
#include "plugin/state/plugin_state.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

namespace {

using ::testing::ElementsAre;
using namespace main_panel;
using Row = std::vector<std::string>;

// The mark expected under the default host options; the test with host version 7.0 expects "Yes"
// in its place.
const std::string CheckImage = "\003(i:MIMG_CHECKMARK)";

TEST(EntryList, AnEmptyCatalogueShowsTheHeadersOnly)
{
    DirvaneSession session;
    session.Start();
    const layoutsim::ControlView list = session.Control("Available Content Dirs");
    EXPECT_EQ(list.header, (Row{"SKP", "Comment", "From", "At", "Exists"}));
    EXPECT_TRUE(list.rows.empty());
}

// Mode 0 shows the path and any other mode used here, 1 or 2, the variable, so "No variable" shows
// "(none)" although it has a path. The last cell follows the flag given with the entry and not the
// variable: "Set" and "Odd mode" name the same one, but only "Set" is marked.
TEST(EntryList, ShowsEveryKindOfEntry)
{
    const ScopedVariable set("DIRVANE_SET", "D:\\Projects\\Set");
    const ScopedVariable unset("DIRVANE_UNSET", nullptr);
    DirvaneSession session;
    session.Start();
    session.AddEntries({
        {"Main", 0, "C:\\Content\\Main", nullptr, true},
        {nullptr, 0, nullptr},
        {"Set", 1, "C:\\Ignored", "DIRVANE_SET", true},
        {"Unset", 1, nullptr, "DIRVANE_UNSET"},
        {"No variable", 1, "C:\\Ignored"},
        {"Odd mode", 2, nullptr, "DIRVANE_SET"},
    });
    // The index counts from 0, so 2 puts the SKP mark on the third row, "Set".
    session.SetQuickIndex(2);
    ASSERT_TRUE(session.Host().click("Modify Dirs")); // any action redraws
    EXPECT_THAT(session.Control("Available Content Dirs").rows,
                ElementsAre(Row{"", "Main", "Dir", "C:\\Content\\Main", CheckImage},
                            Row{"", "(none)", "Dir", "(none)", ""},
                            Row{CheckImage, "Set", "Env Var", "DIRVANE_SET (D:\\Projects\\Set)", CheckImage},
                            Row{"", "Unset", "Env Var", "DIRVANE_UNSET (env variable not set)", ""},
                            Row{"", "No variable", "Env Var", "(none)", ""},
                            Row{"", "Odd mode", "Env Var", "DIRVANE_SET (D:\\Projects\\Set)", ""}));
}

// Nothing is clicked between the two reads, so the new value can only appear if the cell's text is
// made afresh from the environment instead of being kept from the first drawing.
TEST(EntryList, ReadsTheVariableAtEveryDrawing)
{
    const ScopedVariable late("DIRVANE_LATE", nullptr);
    DirvaneSession session;
    session.Start();
    session.AddEntries({{"Late", 1, nullptr, "DIRVANE_LATE"}});
    EXPECT_EQ(session.Control("Available Content Dirs").rows.at(0).at(3), "DIRVANE_LATE (env variable not set)");
    ASSERT_TRUE(session.Host().setEnv("DIRVANE_LATE", "E:\\Late"));
    EXPECT_EQ(session.Control("Available Content Dirs").rows.at(0).at(3), "DIRVANE_LATE (E:\\Late)");
}

// The value alone has 3000 characters, and 1023 remain of the cell: a buffer of 1024 less the
// closing null. The cut falls at the end, so the variable's name and the start of its value
// survive, while the closing bracket is lost.
TEST(EntryList, AVariableCellTooLongForItsBufferIsCut)
{
    const std::string value(3000, 'v');
    const ScopedVariable longValue("DIRVANE_LONG", value.c_str());
    DirvaneSession session;
    session.Start();
    session.AddEntries({{"Long", 1, nullptr, "DIRVANE_LONG"}});
    const std::string cell = session.Control("Available Content Dirs").rows.at(0).at(3);
    EXPECT_EQ(cell.size(), 1023u);
    EXPECT_EQ(cell.rfind("DIRVANE_LONG (vvv", 0), 0u);
}

// Both the SKP and the "Exists" column must use the host's kind of mark, so the entry is given
// both.
TEST(EntryList, HostsOtherThan6Point1To6Point15ShowYes)
{
    layoutsim::HostOptions options;
    options.hostVersion = "7.0";
    DirvaneSession session(options);
    session.Start();
    session.AddEntries({{"Main", 0, "C:\\", nullptr, true}});
    session.SetQuickIndex(0);
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    EXPECT_EQ(session.Control("Available Content Dirs").rows.at(0), (Row{"Yes", "Main", "Dir", "C:\\", "Yes"}));
}

// The first variable exists only while Start runs and the second only after it. Finding the first
// and not the second shows that the names are collected once at the start and not read again when
// the popup is shown.
TEST(VariablePopup, OffersTheEnvironmentNamesTakenAtActivation)
{
    const ScopedVariable after("DIRVANE_AFTER_START", nullptr);
    DirvaneSession session;
    {
        const ScopedVariable during("DIRVANE_POPUP_NAME", "x");
        session.Start();
    }
    ASSERT_TRUE(session.Host().setEnv("DIRVANE_AFTER_START", "y"));
    const std::vector<std::string> items = session.Control(EnvVarPopup).items;
    EXPECT_THAT(items, ::testing::Contains("DIRVANE_POPUP_NAME"));
    EXPECT_THAT(items, ::testing::Not(::testing::Contains("DIRVANE_AFTER_START")));
    // Windows keeps hidden variables such as "=C:" in the environment, whose names begin with an
    // equals sign; they must not be offered.
    for (const std::string &name : items)
        EXPECT_EQ(name.find('='), std::string::npos) << name;
}

struct Rgb {
    int r, g, b;
};

// shown differs from text when text is empty or null, because the welcome line then takes its
// place.
struct StatusCase {
    const char *text;
    bool ok;
    Rgb box;
    int colour;
    const char *shown;
};

class StatusLineStates : public ::testing::TestWithParam<StatusCase> {};

TEST_P(StatusLineStates, DrawsTheBarAndTextOfItsState)
{
    const StatusCase c = GetParam();
    DirvaneSession session;
    session.Start();
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    // SetStatus works on the plugin's live state, so it is run on the host's UI thread.
    session.Host().onUiThread([&] { SetStatus(*ActiveState, c.text, c.ok); });
    const layoutsim::ControlView status = session.Control(StatusLine);
    ASSERT_FALSE(status.drawing.boxes.empty());
    ASSERT_FALSE(status.drawing.texts.empty());
    // Boxes from earlier drawings may come first; the last one belongs to the state just set.
    const layoutsim::DrawnBox &box = status.drawing.boxes.back();
    EXPECT_EQ(std::tie(box.r, box.g, box.b), std::tie(c.box.r, c.box.g, c.box.b));
    // The bar spans the full width of the control's hot area but leaves one pixel free above and
    // below: a height of 20 gives a bar of 18, starting at hotY + 1.
    EXPECT_EQ(std::tie(box.x, box.y, box.w, box.h),
              std::make_tuple(status.hotX, status.hotY + 1, status.hotW, status.hotH - 2));
    const layoutsim::DrawnText &text = status.drawing.texts.back();
    EXPECT_EQ(text.text, c.shown);
    EXPECT_EQ(text.colour, c.colour);
    EXPECT_EQ(std::make_pair(text.x, text.y), std::make_pair(status.hotX + 3, status.hotY + 2));
}

// An empty or null text gives the grey bar and the welcome line whatever ok says, as the second
// case shows with false. With a text, ok chooses between the blue bar and the red one, and the red
// one also changes the text colour from 4140 to 4146.
INSTANTIATE_TEST_SUITE_P(
    Main, StatusLineStates,
    ::testing::Values(StatusCase{"", true, {132, 130, 132}, 4140, "Welcome to Dirvane!"},
                      StatusCase{nullptr, false, {132, 130, 132}, 4140, "Welcome to Dirvane!"},
                      StatusCase{"Content Dir is now \"C:\\LW\"", true, {0, 60, 150}, 4140, "Content Dir is now \"C:\\LW\""},
                      StatusCase{"Error loading settings", false, {175, 0, 0}, 4146, "Error loading settings"}));

// The message is set before modify mode is turned on, so it has to be kept in the state and must
// survive the switch of modes instead of giving way to the welcome line.
TEST(StatusLine, AMessageSetInNormalModeShowsWhenModifyModeIsTurnedOn)
{
    DirvaneSession session;
    session.Start();
    session.Host().onUiThread([] { SetStatus(*ActiveState, "Settings Loaded Successfully", true); });
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    const layoutsim::ControlView status = session.Control(StatusLine);
    ASSERT_FALSE(status.drawing.texts.empty());
    EXPECT_EQ(status.drawing.texts.back().text, "Settings Loaded Successfully");
    EXPECT_GT(status.y, 0);
}

} // namespace
