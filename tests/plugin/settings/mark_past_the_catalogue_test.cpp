// A settings file whose quick-switch mark points past its entries: the mark
// is no mark, and an entry the user adds never becomes the marked one.
#include "support/dirvane_session.h"
#include "support/layout_dirs.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// One way of adding an entry, played as the user plays it in modify mode.
struct Addition {
    const char *what;
    std::function<void(DirvaneSession &)> add;
};

const Addition Additions[] = {
    {"Add", [](DirvaneSession &session) { ASSERT_TRUE(session.Host().click("Add")); }},
    {"Add Current", [](DirvaneSession &session) { ASSERT_TRUE(session.Host().click("Add Current")); }},
    {"Duplicate",
     [](DirvaneSession &session) {
         ASSERT_TRUE(session.Host().select("Available Content Dirs", 0));
         ASSERT_TRUE(session.Host().click("Duplicate"));
     }},
    {"the creation panel's Add To List",
     [](DirvaneSession &session) {
         ASSERT_TRUE(session.Host().click("Create"));
         ASSERT_TRUE(session.Host().type("Content Root", "New Job"));
         ASSERT_TRUE(session.Host().choose("Base", 1));
         ASSERT_EQ(session.Control("Add To List").value, 1);
         ASSERT_TRUE(session.Host().click("Create Dirs"));
         ASSERT_TRUE(session.Host().close());
     }},
};

struct MarkCase {
    int stored;        // the file's SkiptoEntry, with three entries
    int shown;         // the row that shows the mark after the addition, -1 for none
    const char *saved; // the mark line the closing writes, empty for none
};

TEST(AddedEntries, NeverTakeAMarkThatPointsPastTheCatalogue)
{
    const MarkCase cases[] = {{7, -1, ""}, {3, -1, ""}, {1, 1, "SkiptoEntry 1\r\n"}};
    for (const MarkCase &c : cases) {
        for (const Addition &addition : Additions) {
            const LayoutDirs dirs;
            const std::string content = dirs.Content.Path();
            ASSERT_TRUE(dirs.WriteConfig(SettingsHeader + "SkiptoEntry " + std::to_string(c.stored) + "\r\n" +
                                         EntryBlock("A", 0, "C:\\A") + EntryBlock("B", 0, "C:\\B") +
                                         EntryBlock("C", 0, "C:\\C")));
            DirvaneSession session(dirs.Options(content));
            session.Start();
            ASSERT_TRUE(session.Host().click("Modify Dirs"));
            addition.add(session);
            const layoutsim::ControlView list = session.Control("Available Content Dirs");
            ASSERT_EQ(list.rows.size(), 4u) << addition.what;
            int shown = -1;
            for (std::size_t row = 0; row < list.rows.size(); ++row)
                if (!list.rows[row].at(0).empty())
                    shown = static_cast<int>(row);
            EXPECT_EQ(shown, c.shown) << addition.what << ", SkiptoEntry " << c.stored;
            EXPECT_EQ(session.Control("Mark as Skipto's path").value, 0) << addition.what << ": the new entry";
            EXPECT_EQ(session.Finish(), 0) << addition.what;
            const std::string saved = dirs.Config().value_or("");
            std::size_t blocks = 0;
            for (std::size_t at = saved.find("Entry {"); at != std::string::npos; at = saved.find("Entry {", at + 1))
                ++blocks;
            EXPECT_EQ(blocks, 4u) << addition.what;
            if (*c.saved) {
                EXPECT_THAT(saved, HasSubstr(c.saved)) << addition.what;
            } else {
                EXPECT_THAT(saved, Not(HasSubstr("SkiptoEntry"))) << addition.what << ", SkiptoEntry " << c.stored;
            }
        }
    }
}

} // namespace
