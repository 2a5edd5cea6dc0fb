// Texts with letters outside ASCII crossing the host boundary: a Layout of
// 2020 or later gets them exactly; an older one gets what its code page can
// carry, the rest named as <U+XXXX>, and nothing it shows comes back changed.
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace main_panel;

const std::string Japan = "\xE6\x97\xA5\xE6\x9C\xAC";        // two CJK characters
const std::string Jobs = "J\xC3\xB6"
                         "bs"; // o with umlaut
std::string StatusText(DirvaneSession &session)
{
    const layoutsim::ControlView status = session.Control(StatusLine);
    return status.drawing.texts.empty() ? "" : status.drawing.texts.back().text;
}

layoutsim::HostOptions InEra(layoutsim::HostOptions options, layoutsim::Era era)
{
    options.era = era;
    options.hostVersion = "9.6"; // the check mark shows as "Yes"
    return options;
}

TEST(HostTexts, ALayoutOf2025ShowsAndTestsUnicodePathsExactly)
{
    const LayoutDirs dirs;
    const std::string path = dirs.Content.MakeDir(Jobs + " " + Japan);
    DirvaneSession session(InEra(dirs.Options(), layoutsim::Era::Layout2025));
    session.Start();
    session.AddEntries({{(Japan + " Anime").c_str(), 0, path.c_str()}});
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    ASSERT_TRUE(session.Host().click("Test Path"));

    EXPECT_EQ(StatusText(session), "Test Passed:  Directory found");
    EXPECT_EQ(session.Control(EntryPathField).text, path);
    EXPECT_EQ(session.Control("Comment").text, Japan + " Anime");
    EXPECT_THAT(session.Control("Available Content Dirs").rows.at(0),
                ElementsAre("", Japan + " Anime", "Dir", path, "Yes"));
}

// Layout 9.6 shows the CJK characters by their numbers; the path itself is
// kept, tested on disk, and written back unchanged.
TEST(HostTexts, ALayoutOf96NamesWhatItsCodePageLacksAndKeepsTheText)
{
    const LayoutDirs dirs;
    const std::string path = dirs.Content.MakeDir(Jobs + " " + Japan);
    const std::string shown = dirs.Content.Inside(Jobs + " <U+65E5><U+672C>");
    const std::string stored = SettingsHeader + "CreateBase 0\r\nCreateTemplate *.txt\r\nEntry {\r\n  Name " + Japan +
                               "\r\n  Mode 0\r\n  Path " + path + "\r\n}\r\n";
    ASSERT_TRUE(dirs.WriteConfig(stored));
    DirvaneSession session(InEra(dirs.Options(), layoutsim::Era::Layout96));
    session.Start();
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
    ASSERT_TRUE(session.Host().click("Test Path"));

    EXPECT_EQ(StatusText(session), "Test Passed:  Directory found");
    EXPECT_EQ(session.Control(EntryPathField).text, shown);
    EXPECT_THAT(session.Control("Available Content Dirs").rows.at(0),
                ElementsAre("", "<U+65E5><U+672C>", "Dir", shown, "Yes"));
    ASSERT_TRUE(session.Host().click("Select"));
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_THAT(session.Host().commands(), IsEmpty());
    EXPECT_EQ(dirs.Config(), stored);
}

// A shared catalogue whose path Layout 9.6 can only show by the characters'
// numbers: a save still writes the real path and the real file.
TEST(HostTexts, ASharedPathLayout96CannotCarryIsSavedAsItIs)
{
    const LayoutDirs dirs;
    const std::string shared = dirs.Settings.Inside(Japan + " Shared.cfg");
    ASSERT_TRUE(dirs.Settings.Write(Japan + " Shared.cfg", SettingsHeader));
    const std::string local = SettingsHeader + "RemotePath " + shared + "\r\nUseRemotePath\r\n";
    ASSERT_TRUE(dirs.WriteConfig(local));
    DirvaneSession session(InEra(dirs.Options(), layoutsim::Era::Layout96));
    session.Start();
    EXPECT_EQ(session.Control("Shared Config Path").text, dirs.Settings.Inside("<U+65E5><U+672C> Shared.cfg"));
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().click("Add"));
    EXPECT_EQ(session.Finish(), 0);
    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  Can't change content dir; the path is invalid"));
    EXPECT_EQ(dirs.Config(), local);
    EXPECT_THAT(dirs.Settings.Read(Japan + " Shared.cfg").value_or(""), ::testing::HasSubstr("Entry {"));
}

// Layout 9.6 gives a content directory its code page cannot carry with "?"
// in place of those characters: Add Current refuses it rather than store a
// path that is not Layout's.
TEST(HostTexts, AddCurrentRefusesAContentDirectoryLayoutCouldNotPassWhole)
{
    const LayoutDirs dirs;
    const std::string content = dirs.Content.MakeDir(Japan);
    DirvaneSession session(InEra(dirs.Options(content), layoutsim::Era::Layout96));
    session.Start();
    ASSERT_TRUE(session.Host().click("Modify Dirs"));
    ASSERT_TRUE(session.Host().click("Add Current"));

    EXPECT_THAT(session.Messages(),
                ElementsAre("message: Dirvane Error:  Layout gave its content dir with characters it cannot pass on: | " +
                            dirs.Content.Inside("??")));
    EXPECT_EQ(StatusText(session), "Can't add the current content dir");
    EXPECT_THAT(session.Control("Available Content Dirs").rows, IsEmpty());
}

} // namespace
