// Texts across the interface in each era's encoding: the system's ANSI code
// page up to 2018, UTF-8 from 2020.  Inside the host (transcript, views,
// options, user's texts) every text is UTF-8.
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fake_plugin.h"
#include "support/scratch_dir.h"

using layoutsim::Era;
using layoutsim::HostOptions;
using layoutsim_test::HostTest;
using layoutsim_test::PluginSide;
using layoutsim_test::plugin;
using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

// The literal is split after \xB6 because a hex escape takes every hex digit that follows it:
// "\xB6bs" would swallow the b. The text is five bytes for four characters, so a count of bytes
// and a count of characters differ.
const std::string kJobs = "J\xC3\xB6" "bs";  // "Jöbs" in UTF-8

// The text in the system's ANSI code page.
std::string ansi(const std::wstring &text)
{
    // The room is 64 bytes. WideCharToMultiByte gives 0 for a text that does not fit, so a longer
    // text would come back as an empty string, not a cut one.
    std::string bytes(64, '\0');
    // The length is passed explicitly, so no terminating null is converted or counted, and the
    // result is exactly the number of bytes to keep.
    bytes.resize(static_cast<std::size_t>(WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()),
                                                              bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                                              nullptr)));
    return bytes;
}

// An era and whether texts cross the interface in it as UTF-8; false means the ANSI code page.
struct EncodingEraCase {
    Era era;
    bool utf8;
};

const EncodingEraCase kEncodingEras[] = {{Era::Layout96, false},
                         {Era::Layout2015, false},
                         {Era::Layout2018, false},
                         {Era::Layout2020, true},
                         {Era::Layout2025, true}};

// What the plug-in's callbacks give: the era's bytes of "Jöbs".
std::string g_plugInText;
// What the plug-in read from the field after the last typing. It is a global, like the text above,
// because the callbacks are plain functions and cannot capture a test's locals.
std::string g_typed;

// Serves every cell of the list with the same text. The pointer is into g_plugInText, so it holds
// only until that string is next assigned; the tests assign it before a run, not during one.
const char *HOST_CALL cellOrName(void *, int, int)
{
    return g_plugInText.c_str();
}

const char *HOST_CALL popupName(void *, int)
{
    return g_plugInText.c_str();
}

// The item count of both the custom popup and the list, so each shows exactly one text.
int HOST_CALL one(void *)
{
    return 1;
}

// Column 0 is 100 wide and any other is 0, which leaves the list a single column: its rows are
// then one row of one cell.
int HOST_CALL oneColumn(void *, int column)
{
    return column == 0 ? 100 : 0;
}

// The draw functions take a panel, not a canvas, so the panel comes from the canvas's user data
// and the text is offset from the canvas's own corner. Without addCanvas's CTL_USER_DATA there
// would be no panel to draw on.
void HOST_CALL drawJobs(ControlID canvas, void *, int)
{
    PanelID panel = static_cast<PanelID>(plugin().pointer(canvas, CTL_USER_DATA));
    int x = plugin().get(canvas, CTL_HOT_X), y = plugin().get(canvas, CTL_HOT_Y);
    plugin().panels->drawFuncs->drawText(panel, g_plugInText.c_str(), COLOUR_TEXT_BLACK, x + 2, y + 2);
}

// A canvas whose user data is its panel, for its draw callback.
void addCanvas(PluginSide &p, PanelID panel, const char *label, ControlDrawFunc draw)
{
    ControlDesc area{};
    area.area = {DESC_AREA, 200, 40};
    ControlID canvas = p.add(panel, "CanvasControl", area, label);
    p.setPointer(canvas, CTL_USER_DATA, panel);
    p.setPointer(canvas, CTL_USER_DRAW, (void *)draw);
}

// Runs as the field's event callback and reads the value while the plug-in is being called,
// keeping the bytes just as the plug-in gets them, with no conversion.
void HOST_CALL readTyped(ControlID field, void *)
{
    g_typed = plugin().text(field);
}

// For each era the plug-in sends "Jöbs" in the era's bytes through every kind of text: messages, a
// command, title, label, value, items, cells and drawing. What the plug-in receives is compared
// with the era's bytes, what the host holds with UTF-8.
TEST_F(HostTest, EveryTextCrossesInTheErasEncodingBothWays)
{
    const std::string codePage = ansi(L"J\u00F6bs");
    // On a system whose ANSI code page is UTF-8 both forms are the same bytes, and the comparisons
    // below would pass without showing that a conversion took place.
    ASSERT_NE(codePage, kJobs) << "the system's ANSI code page is UTF-8: the ANSI eras cannot be told apart";
    for (const EncodingEraCase &c : kEncodingEras) {
        SCOPED_TRACE(layoutsim::eraName(c.era));
        const std::string bytes = c.utf8 ? kJobs : codePage;
        // Set before the run, as the popup, list and canvas callbacks return or draw this text
        // while the panel is being built and shown.
        g_plugInText = bytes;
        HostOptions options;
        options.era = c.era;
        // Options are the host's side, so the directories are given in UTF-8 for the ANSI eras
        // too; the plug-in must still read them in its own encoding.
        options.contentDir = "C:\\" + kJobs;
        options.settingsDir = "C:\\Settings " + kJobs;
        std::string content, settings, valueRead;
        // The answer stands ready before the run because okCancel asks during it; true is the "->
        // OK" of the transcript line checked below.
        makeHost(options).answer(true);
        run([&](PluginSide &p) {
            // Read before the ContentDirectory command further down, so this is the C: directory
            // from the options, while host->contentDir() later gives the D: one.
            content = p.directory(HOST_DIR_CONTENT);
            settings = p.directory(HOST_DIR_SETTINGS);
            p.messages->info(bytes.c_str(), bytes.c_str());
            p.messages->okCancel(bytes.c_str(), bytes.c_str(), nullptr);
            p.generic->evaluate(p.generic->data, ("ContentDirectory D:\\" + bytes).c_str());
            PanelID panel = p.create(bytes.c_str());
            ControlID field = p.addText(panel, "EditControl", bytes.c_str(), 20);
            p.setText(field, bytes);
            valueRead = p.text(field);
            p.onEvent(field, readTyped);
            // The item list ends at the null pointer, not at a count.
            const char *items[] = {bytes.c_str(), nullptr};
            ControlDesc choice{};
            choice.choice = {DESC_CHOICE, items, 90};
            p.add(panel, "PopupControl", choice, "Choice");
            ControlDesc popup{};
            popup.customPopup = {DESC_CUSTOM_POPUP, 90, one, popupName};
            p.add(panel, "CustomPopupControl", popup, "Custom");
            ControlDesc list{};
            list.multiList = {DESC_MULTI_LIST, 200, 3, 0, one, cellOrName, oneColumn};
            p.add(panel, "MultiListBoxControl", list, "List");
            addCanvas(p, panel, "Canvas", drawJobs);
            // The panel is still open when run comes back, which is why the checks below can find
            // it with topPanel and type into it.
            p.panels->open(panel, PANEL_OPEN_BLOCKING);
            return 0;
        });
        EXPECT_EQ(content, c.utf8 ? "C:\\" + kJobs : "C:\\" + codePage);
        EXPECT_EQ(settings, c.utf8 ? "C:\\Settings " + kJobs : "C:\\Settings " + codePage);
        EXPECT_EQ(valueRead, bytes);
        EXPECT_EQ(host->contentDir(), "D:\\" + kJobs);
        EXPECT_THAT(host->commands(), Contains("ContentDirectory D:\\" + kJobs));
        EXPECT_THAT(host->transcript(), Contains("info: " + kJobs + " | " + kJobs));
        // The null third text of okCancel leaves an empty place between the last bar and the
        // arrow, hence the two spaces.
        EXPECT_THAT(host->transcript(), Contains("question: " + kJobs + " | " + kJobs + " |  -> OK"));
        auto panel = host->topPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->title, kJobs);
        // Controls are looked up by label, so finding this one already shows that the label
        // arrived as UTF-8.
        const layoutsim::ControlView *field = panel->control(kJobs);
        ASSERT_TRUE(field);
        EXPECT_EQ(field->text, kJobs);
        EXPECT_EQ(panel->control("Choice")->items, std::vector<std::string>{kJobs});
        EXPECT_EQ(panel->control("Custom")->items, std::vector<std::string>{kJobs});
        EXPECT_EQ(panel->control("List")->rows, std::vector<std::vector<std::string>>{{kJobs}});
        // Asserted, not expected: the next line indexes the first text and must not run on an
        // empty list.
        ASSERT_EQ(panel->control("Canvas")->drawing.texts.size(), 1u);
        EXPECT_EQ(panel->control("Canvas")->drawing.texts[0].text, kJobs);
        EXPECT_THAT(host->show(), HasSubstr("value=\"" + kJobs + "\""));
        // The way back: the host types UTF-8, the field's event calls readTyped, and g_typed must
        // hold the era's bytes. In an ANSI era that is "Typed " and the code page's "Jöbs".
        ASSERT_TRUE(host->type(kJobs, "Typed " + kJobs));
        EXPECT_EQ(g_typed, "Typed " + bytes);
        // Ends this era's host inside the loop, so that the next era starts with a new one and the
        // run's references to this pass's locals are finished with first.
        TearDown();
    }
}

// The scene's path in the era's encoding: the scene events' data, the scene
// record's texts and the file requester's buffers; the plug-in's path back
// in a LoadScene, and the transcript, in UTF-8.
TEST_F(HostTest, ScenePathsReachThePlugInInTheErasEncoding)
{
    const std::string codePage = ansi(L"J\u00F6bs");
    for (const EncodingEraCase &c : kEncodingEras) {
        SCOPED_TRACE(layoutsim::eraName(c.era));
        const std::string bytes = c.utf8 ? kJobs : codePage;
        HostOptions options;
        options.era = c.era;
        std::string eventData, sceneName, sceneFile, folder, name, full;
        // Set again on each pass, since it captures that pass's eventData. Only the load-starting
        // event is kept; the other events may carry different data, which must not be read as
        // text.
        layoutsim_test::masterSetup('A').onEvent = [&](const MasterAccess &access) {
            if (access.eventCode == EVENT_NOTIFY_SCENE_LOAD_STARTING)
                eventData = static_cast<const char *>(access.eventData);
        };
        // The path the file requester will answer with, in UTF-8 as all the host's texts. It has
        // to be given before the run that opens the requester.
        makeHost(options).fileAnswer("C:\\" + kJobs + "\\" + kJobs + ".lws");
        // The master is added before the plug-in's run so that it is there to hear the event its
        // LoadScene raises.
        host->addMaster("Test_Master_A");
        run([&](PluginSide &p) {
            // The requester's name and version change together in 2020, the same point at which
            // the encoding does, so utf8 chooses both.
            const char *requesterName = c.utf8 ? HOST_FILE_REQUEST_GLOBAL_2020 : HOST_FILE_REQUEST_GLOBAL;
            const int version = c.utf8 ? FILE_REQUEST_VERSION_2020 : FILE_REQUEST_VERSION;
            // Three separate buffers of 64 bytes, the size given in the record below; the
            // requester writes folder, file name and full path into them.
            char path[64] = "C:\\", baseName[64] = "", fullName[64] = "";
            FileRequestLocal local{FILE_REQUEST_LOAD, 0, bytes.c_str(), HOST_FILE_TYPE_SCENES, path, baseName, fullName,
                                   64, nullptr};
            reinterpret_cast<FileRequestFunc>(p.lookup(requesterName, 0))(version, &local);
            folder = path;
            name = baseName;
            full = fullName;
            // The full path goes back exactly as the requester wrote it, so the path makes the
            // round trip: UTF-8 to the era's bytes and back to UTF-8 in host->scene().
            p.generic->evaluate(p.generic->data, ("LoadScene " + full).c_str());
            // Asks for each scene record name in turn, as an era answers its own and gives null
            // for the rest; the null ones are passed over. The texts are copied into strings while
            // the run lasts.
            for (const char *sceneInfoName : {HOST_SCENE_INFO_GLOBAL_2020, HOST_SCENE_INFO_GLOBAL_2018,
                                              HOST_SCENE_INFO_GLOBAL_2015, HOST_SCENE_INFO_GLOBAL})
                if (auto *record = static_cast<const SceneInfo *>(p.lookup(sceneInfoName, 0))) {
                    sceneName = record->name;
                    sceneFile = record->fileName;
                }
            return 0;
        });
        // In a UTF-8 era this is the same bytes as the host's path; in an ANSI era each "ö" is the
        // code page's byte. The scene's name, checked below, is the file name without ".lws".
        const std::string path = "C:\\" + bytes + "\\" + bytes + ".lws";
        EXPECT_EQ(folder, "C:\\" + bytes);
        EXPECT_EQ(name, bytes + ".lws");
        EXPECT_EQ(full, path);
        EXPECT_EQ(eventData, path);
        EXPECT_EQ(sceneName, bytes);
        EXPECT_EQ(sceneFile, path);
        EXPECT_EQ(host->scene(), "C:\\" + kJobs + "\\" + kJobs + ".lws");
        EXPECT_THAT(host->transcript(), Contains("file request: " + kJobs + " | Scenes -> C:\\" + kJobs + "\\" +
                                                 kJobs + ".lws"));
        EXPECT_FALSE(host->failed());
        TearDown();
    }
}

// Widths are gathered from two eras into one list and compared with each other, not with fixed
// numbers, so the test does not depend on the font's measures.
TEST_F(HostTest, TextWidthMeasuresCharactersNotBytes)
{
    const std::string o = "o", oUmlaut = "\xC3\xB6";
    std::vector<int> widths;
    auto measure = [&](Era era, const std::vector<std::string> &texts) {
        HostOptions options;
        options.era = era;
        start([&](PluginSide &p) {
            for (const std::string &text : texts)
                widths.push_back(p.panels->drawFuncs->textWidth(nullptr, text.c_str()));
            return 0;
        }, options);
        EXPECT_FALSE(host->failed());
        TearDown();
    };
    // The order fixes the indexes below: 0 is "o", 1 is "ö", 2 is "Jöbs", 3 is "Jbs", and the code
    // page's "Jöbs" from the next call is 4.
    measure(Era::Layout2025, {o, oUmlaut, kJobs, "Jbs"});
    measure(Era::Layout96, {ansi(L"J\u00F6bs")});
    ASSERT_EQ(widths.size(), 5u);
    EXPECT_EQ(widths[1], widths[0]) << "ö is one glyph as wide as o";
    // The width of a text is the sum of its characters, so "Jöbs" is "Jbs" plus one "ö". Measuring
    // bytes would add two glyphs for the two bytes of "ö".
    EXPECT_EQ(widths[2], widths[3] + widths[1]);
    EXPECT_EQ(widths[4], widths[2]) << "the code page's Jöbs is as wide as UTF-8's";
}

std::vector<std::string> g_texts;
// Index into g_texts of the text drawShown draws. Each run sets it back to 0, and it must stay
// below the list's size.
std::size_t g_shown = 0;

void HOST_CALL drawShown(ControlID canvas, void *, int)
{
    PanelID panel = static_cast<PanelID>(plugin().pointer(canvas, CTL_USER_DATA));
    int x = plugin().get(canvas, CTL_HOT_X), y = plugin().get(canvas, CTL_HOT_Y);
    // The white box goes first, or it would cover the text. It gives every text the same ground,
    // so two pictures differ only by the glyphs drawn, and an empty text still gives a picture.
    plugin().panels->drawFuncs->drawRGBBox(panel, 255, 255, 255, x, y, 40, 24);
    plugin().panels->drawFuncs->drawText(panel, g_texts[g_shown].c_str(), COLOUR_TEXT_BLACK, x + 4, y + 2);
}

void HOST_CALL showNext(ControlID, void *)
{
    ++g_shown;
}

// The panel's whole picture, as the bytes of its PNG file.
std::string pictureOf(layoutsim::Host &host, const ScratchDir &dir, std::size_t number)
{
    // The number makes each file name new, so a picture is not read from an earlier snapshot's
    // file.
    std::string path = dir.Inside("picture" + std::to_string(number) + ".png");
    EXPECT_TRUE(host.snapshot(path));
    // Binary, because text mode on Windows would change line-end bytes and stop at a Ctrl-Z. A
    // file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST_F(HostTest, DrawnTextShowsEachCharactersGlyphOrTheMissingGlyph)
{
    // Era 9.6 draws the code page's "ö"; era 2025 the UTF-8 texts.
    const std::string oUmlaut = "\xC3\xB6", nichi = "\xE6\x97\xA5", hon = "\xE6\x9C\xAC";
    // One text in the first run and five in the second give the six pictures named below, in this
    // order. The last text is empty, to show the panel without a glyph.
    struct Run {
        Era era;
        std::vector<std::string> texts;
    } runs[] = {{Era::Layout96, {ansi(L"\u00F6")}}, {Era::Layout2025, {oUmlaut, "o", nichi, hon, ""}}};
    const ScratchDir dir;
    std::vector<std::string> pictures;
    for (const Run &r : runs) {
        g_texts = r.texts;
        g_shown = 0;
        HostOptions options;
        options.era = r.era;
        start([](PluginSide &p) {
            PanelID panel = p.create("Glyphs");
            p.onEvent(p.addButton(panel, "Next"), showNext);
            addCanvas(p, panel, "", drawShown);
            p.panels->open(panel, PANEL_OPEN_BLOCKING);
            return 0;
        }, options);
        for (std::size_t shown = 0; shown < r.texts.size(); ++shown) {
            pictures.push_back(pictureOf(*host, dir, pictures.size()));
            // A click only between two texts: five texts take four clicks. One more would move
            // g_shown past the end of g_texts for the next drawing.
            if (shown + 1 < r.texts.size()) {
                ASSERT_TRUE(host->click("Next"));
            }
        }
        EXPECT_FALSE(host->failed());
        TearDown();
    }
    ASSERT_EQ(pictures.size(), 6u);
    const std::string &ansiO = pictures[0], &utf8O = pictures[1], &plainO = pictures[2], &missing1 = pictures[3],
                      &missing2 = pictures[4], &empty = pictures[5];
    // Guards the comparisons: were the pictures not read, all would be empty strings and the equal
    // ones would match for nothing.
    EXPECT_FALSE(empty.empty());
    EXPECT_NE(utf8O, empty);
    EXPECT_EQ(ansiO, utf8O) << "the same glyph from the code page and from UTF-8";
    EXPECT_NE(utf8O, plainO) << "ö is not o";
    // A character the font lacks must leave a mark, not a blank; the next check shows that two
    // different ones leave the same mark.
    EXPECT_NE(missing1, empty);
    EXPECT_EQ(missing1, missing2) << "characters the font lacks show its missing-glyph shape";
    EXPECT_NE(missing1, utf8O);
}

TEST_F(HostTest, AUtf8EraFlagsEachTextFromThePlugInThatIsNotUtf8)
{
    using Call = void (*)(PluginSide &, const char *bad);
    // One way of handing over a text, with the word the host's error line names it by. The calls
    // capture nothing, so they convert to plain function pointers; any other text they pass is
    // plain ASCII, so only the bad one can raise the error.
    struct Case {
        Call call;
        const char *operation;
    } cases[] = {
        {[](PluginSide &p, const char *bad) { p.create(bad); }, "create panel"},
        {[](PluginSide &p, const char *bad) { p.addButton(p.create("P"), bad); }, "control label"},
        {[](PluginSide &p, const char *bad) { p.setText(p.addText(p.create("P"), "EditControl", "E", 9), bad); },
         "control value"},
        {[](PluginSide &p, const char *bad) { p.messages->info("fine", bad); }, "info"},
        {[](PluginSide &p, const char *bad) { p.generic->evaluate(p.generic->data, bad); }, "command"},
        {[](PluginSide &p, const char *bad) { p.panels->drawFuncs->textWidth(nullptr, bad); }, "text width"},
    };
    // The byte F6 opens no valid UTF-8 sequence, yet is an ordinary byte in a code page. The
    // literal is split so that the b is not read as part of the escape.
    const char *const bad = "J\xF6" "bs";
    for (Era era : {Era::Layout2020, Era::Layout96}) {
        for (const Case &c : cases) {
            HostOptions options;
            options.era = era;
            start([&](PluginSide &p) {
                c.call(p, bad);
                return 0;
            }, options);
            SCOPED_TRACE(c.operation);
            if (era == Era::Layout96) {
                EXPECT_FALSE(host->failed()) << "any byte is a character of the code page";
            } else {
                EXPECT_TRUE(host->failed());
                // The error line shows the bad byte as EF BF BD, the UTF-8 replacement character,
                // so the transcript itself stays UTF-8 even when it quotes a text that is not.
                EXPECT_THAT(host->transcript(),
                            Contains(std::string("error: ") + c.operation + ": a text that is not UTF-8: \"J\xEF\xBF\xBD" "bs\""));
            }
            TearDown();
        }
    }
}

}  // namespace
