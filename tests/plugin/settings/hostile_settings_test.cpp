// The manager against hostile settings, played as a user in layoutsim on
// the interfaces of Layout 9.6 and 2025: lock files that are links or
// folders, a device or the local file itself named as the shared file, a
// settings file that is a link to nothing, stray code-page bytes, texts too
// long for an entry, and a content directory too long to add.  Each case
// checks the messages the user is shown, the list, and every file of the
// settings directory byte for byte afterwards (and that a link is still one).
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/settings_bytes.h"
#include "support/unix_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

namespace {

using namespace std::string_literals;

// One thing the user does: click a control, choose an item or a list's row,
// type a text.
struct Step {
    enum Kind { Click, Choose, Select, Type } What;
    std::string Control;
    std::string Text; // typed
    int Item = 0;     // chosen or selected
};

Step Click(std::string control)
{
    return {Step::Click, std::move(control), {}, 0};
}

Step Choose(std::string control, int item)
{
    return {Step::Choose, std::move(control), {}, item};
}

Step Select(std::string control, int row)
{
    return {Step::Select, std::move(control), {}, row};
}

Step Type(std::string control, std::string text)
{
    return {Step::Type, std::move(control), std::move(text), 0};
}

struct Link {
    std::string Name;
    std::string Target; // a name in the settings directory
};

// "<settings>" and "<content>" stand for the two directories in every text;
// "<long>" for a content directory of 597 bytes.
struct HostileCase {
    const char *Why;
    std::vector<std::pair<std::string, std::string>> Files; // in the settings directory: name, bytes
    std::vector<std::string> Folders;
    std::vector<Link> Links;
    std::string ContentDir;
    std::vector<Step> Steps;
    std::vector<std::string> Messages; // every message shown, in order
    std::vector<std::string> Names;    // the list's names once the steps are done
    std::vector<std::pair<std::string, std::string>> After; // every file of the settings directory
};

const std::string LongContentTail = "\\Jobs\\" + std::string(400, 'j');

std::string WithDirectories(std::string text, const LayoutDirs &dirs)
{
    const std::pair<std::string, std::string> placeholders[] = {
        {"<settings>", dirs.Settings.Path()},
        {"<content>", dirs.Content.Path()},
    };
    for (const auto &[placeholder, value] : placeholders)
        for (std::size_t at; (at = text.find(placeholder)) != std::string::npos;)
            text.replace(at, placeholder.size(), value);
    if (const std::size_t at = text.find("<long>"); at != std::string::npos) {
        const std::string content = dirs.Content.Path() + LongContentTail;
        text.replace(at, 6, content + std::string(597 - content.size(), 'k'));
    }
    return text;
}

void PrintTo(const HostileCase &c, std::ostream *out)
{
    *out << c.Why;
}

class HostileSettings : public ::testing::TestWithParam<std::tuple<HostileCase, layoutsim::Era>> {};

TEST_P(HostileSettings, AreRefusedOrReadAsTheUserExpects)
{
    const auto &[c, era] = GetParam();
    const LayoutDirs dirs;
    for (const auto &[name, bytes] : c.Files)
        ASSERT_TRUE(dirs.Settings.Write(name, WithDirectories(bytes, dirs)));
    for (const std::string &folder : c.Folders)
        dirs.Settings.MakeDir(folder);
    for (const Link &link : c.Links)
        ASSERT_TRUE(MakeSymbolicLink(dirs.Settings.Inside(link.Name), dirs.Settings.Inside(link.Target)));
    layoutsim::HostOptions options = dirs.Options(WithDirectories(c.ContentDir, dirs));
    options.era = era;
    DirvaneSession session(options);
    session.Start();
    for (const Step &step : c.Steps) {
        const std::string text = WithDirectories(step.Text, dirs);
        const bool done = step.What == Step::Click    ? session.Host().click(step.Control)
                          : step.What == Step::Choose ? session.Host().choose(step.Control, step.Item)
                          : step.What == Step::Select ? session.Host().select(step.Control, step.Item)
                                                      : session.Host().type(step.Control, text);
        ASSERT_TRUE(done) << step.Control;
    }
    std::vector<std::string> names;
    for (const std::vector<std::string> &row : session.Control("Available Content Dirs").rows)
        names.push_back(row.size() > 1 ? row[1] : ""); // the "Comment" column
    EXPECT_EQ(session.Finish(), 0);

    std::vector<std::string> messages;
    for (const std::string &message : c.Messages)
        messages.push_back("message: " + WithDirectories(message, dirs));
    EXPECT_EQ(session.Messages(), messages);
    EXPECT_EQ(names, c.Names);
    std::vector<std::string> expectedNames;
    for (const auto &[name, bytes] : c.After) {
        expectedNames.push_back(name);
        EXPECT_EQ(dirs.Settings.Read(name), WithDirectories(bytes, dirs)) << name;
    }
    for (const std::string &folder : c.Folders)
        expectedNames.push_back(folder);
    // A link shows in its folder while its target is there.
    for (const Link &link : c.Links)
        for (const auto &[name, bytes] : c.After)
            if (name == link.Target)
                expectedNames.push_back(link.Name);
    std::sort(expectedNames.begin(), expectedNames.end());
    EXPECT_EQ(dirs.Settings.Entries(), expectedNames);
    for (const Link &link : c.Links) {
        ASSERT_TRUE(dirs.Settings.Write(link.Target, "still linked"));
        EXPECT_EQ(dirs.Settings.Read(link.Name), "still linked") << link.Name << " is no longer a link";
    }
}

const std::string LocalFile = "<settings>\\Dirvane.cfg";
const std::string JobA = SettingsHeader + EntryBlock("A", 0, "<content>");
// What the manager saves ahead of the entries: the creation panel's choices.
const std::string SavedHeader = SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\n";
const std::string JobARenamed = SavedHeader + EntryBlock("Renamed", 0, "<content>");
const std::vector<Step> RenameA = {Click("Modify Dirs"), Type("Comment", "Renamed")};
const std::string SaveRefused = "Dirvane Error:  Unable to save config (";
const std::string Jobs = "J\xC3\xB6" "bs"; // UTF-8

// Names of 509 a and a two-byte character, and of 515 c with a closing
// brace and another entry after it on its line.
const std::string OverLong = SettingsHeader + "Entry {\r\n  Name " + std::string(509, 'a') + "\xC3\xA9\r\n  Mode 0\r\n}\r\n" +
                             "Entry {\r\n  Name " + std::string(515, 'c') + " } Entry { Name Injected\r\n  Mode 0\r\n}\r\n";

// An entry whose name and path hold a NUL; the path's part before it exists.
const std::string NulEntry = "Entry {\r\n  Name N\0ul\r\n  Mode 0\r\n  Path C:\\\0Job\r\n}\r\n"s;

const std::vector<HostileCase> Cases = {
    {"LockLinkedToTheSettingsFile",
     {{"Dirvane.cfg", JobA}},
     {},
     {{"Dirvane.cfg.lock", "Dirvane.cfg"}},
     "<content>",
     RenameA,
     {SaveRefused + "its lock file " + LocalFile + ".lock is a symbolic link, which Dirvane never follows) | " + LocalFile},
     {"Renamed"},
     {{"Dirvane.cfg", JobA}}},
    {"LockIsAFolder",
     {{"Dirvane.cfg", JobA}},
     {"Dirvane.cfg.lock"},
     {},
     "<content>",
     RenameA,
     {SaveRefused + "its lock file " + LocalFile + ".lock is a folder) | " + LocalFile},
     {"Renamed"},
     {{"Dirvane.cfg", JobA}}},
    {"SettingsFileLinkedToNothing",
     {},
     {},
     {{"Dirvane.cfg", "Missing.cfg"}},
     "<content>",
     {Click("Modify Dirs"), Click("Add Current")},
     {SaveRefused + "it is a symbolic link to a file that does not exist) | " + LocalFile},
     {"(none)"},
     {}},
    {"TheNulDeviceAsTheSharedFile",
     {{"Dirvane.cfg", JobA}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Choose("Config From", 1), Type("Shared Config Path", "NUL")},
     {SaveRefused + "it names a device, not a file) | NUL"},
     {"A"},
     {{"Dirvane.cfg", JobA}}},
    {"ADeviceNameWithAnExtensionAsTheSharedFile",
     {{"Dirvane.cfg", JobA}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Choose("Config From", 1), Type("Shared Config Path", "<settings>\\com1.cfg")},
     {SaveRefused + "it names a device, not a file) | <settings>\\com1.cfg"},
     {"A"},
     {{"Dirvane.cfg", JobA}}},
    {"ReloadFromTheNulDevice",
     {{"Dirvane.cfg", JobA}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Choose("Config From", 1), Type("Shared Config Path", "NUL"), Choose("Config From", 1),
      Click("Reload"), Choose("Config From", 0)},
     {"Dirvane Error:  Config file is a device, not a file | NUL"},
     {"A"},
     {{"Dirvane.cfg", SavedHeader + EntryBlock("A", 0, "<content>")}}},
    {"TheLocalFileWithForwardSlashesAsTheSharedFile",
     {{"Dirvane.cfg", JobA}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Choose("Config From", 1), Type("Shared Config Path", "<settings>/./Dirvane.cfg"),
      Type("Comment", "Renamed")},
     {},
     {"Renamed"},
     {{"Dirvane.cfg", JobARenamed}}},
    {"TheLocalFileInTheLongFormWithATrailingDotAsTheSharedFile",
     {{"Dirvane.cfg", JobA}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Choose("Config From", 1), Type("Shared Config Path", "\\\\?\\<settings>\\Dirvane.cfg"),
      Type("Comment", "Renamed")},
     {},
     {"Renamed"},
     {{"Dirvane.cfg", JobARenamed}}},
    {"AStrayCodePageByteInAComment",
     {{"Dirvane.cfg", SettingsHeader + "; caf\xE9\r\n" + EntryBlock(Jobs.c_str(), 0, "<content>")}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Click("Add Current")},
     {},
     {Jobs, Jobs},
     {{"Dirvane.cfg", SavedHeader + EntryBlock(Jobs.c_str(), 0, "<content>") +
                          EntryBlock(Jobs.c_str(), 0, "<content>")}}},
    {"AByteOrderMarkBeforeACodePageByte",
     {{"Dirvane.cfg", "\xEF\xBB\xBF" + SettingsHeader + "; caf\xE9\r\n" + EntryBlock(Jobs.c_str(), 0, "<content>")}},
     {},
     {},
     "<content>",
     {},
     {},
     {Jobs},
     {{"Dirvane.cfg", "\xEF\xBB\xBF" + SettingsHeader + "; caf\xE9\r\n" + EntryBlock(Jobs.c_str(), 0, "<content>")}}},
    {"TextsTooLongForAnEntry",
     {{"Dirvane.cfg", OverLong}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Click("Add Current")},
     {"Dirvane:  Texts of the config file longer than 510 bytes were cut after the last whole character | " + LocalFile +
      ", lines 4, 8"},
     {std::string(509, 'a'), std::string(510, 'c'), "(none)"},
     {{"Dirvane.cfg", SavedHeader + EntryBlock(std::string(509, 'a').c_str()) +
                          EntryBlock(std::string(510, 'c').c_str()) + EntryBlock(nullptr, 0, "<content>")}}},
    {"AddCurrentWithAContentDirTooLongForAnEntry",
     {{"Dirvane.cfg", JobA}},
     {},
     {},
     "<long>",
     {Click("Modify Dirs"), Click("Add Current")},
     {"Dirvane Error:  Layout's content dir is 597 bytes long; an entry keeps at most 510: | <long>",
      "Dirvane Error:  You must first select an content dir to switch to."},
     {"A"},
     {{"Dirvane.cfg", JobA}}},
    // A NUL inside a path is no end of it: the entry is not switched to the
    // directory before the NUL, and an edit of another entry saves it whole.
    {"ANulInsideAnEntrysPath",
     {{"Dirvane.cfg", SettingsHeader + NulEntry}},
     {},
     {},
     "<content>",
     {Click("Modify Dirs"), Click("Add"), Select("Available Content Dirs", 0)},
     {"Dirvane Error:  Can't change content dir; the path doesn't exist | C:\\"},
     {"N", "(none)"},
     {{"Dirvane.cfg", SavedHeader + NulEntry + EntryBlock(nullptr, 0, nullptr)}}},
};

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileSettings,
    ::testing::Combine(::testing::ValuesIn(Cases), ::testing::Values(layoutsim::Era::Layout96, layoutsim::Era::Layout2025)),
    [](const ::testing::TestParamInfo<std::tuple<HostileCase, layoutsim::Era>> &info) {
        return std::string(std::get<0>(info.param).Why) +
               (std::get<1>(info.param) == layoutsim::Era::Layout96 ? "_on96" : "_on2025");
    });

} // namespace
