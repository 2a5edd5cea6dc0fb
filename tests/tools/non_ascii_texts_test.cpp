// dirvane with texts beyond ASCII in its arguments, its settings file's path,
// the entries and the environment: every text reaches the file and the
// output whole, as UTF-8.
#include "tool_files.h"

#include "support/scoped_variable.h"
#include "support/wide_text.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Optional;

// The spaces that pad the text to the width, in characters.
std::string PaddingAfter(const std::string &text, std::size_t width)
{
    // Wide turns the text into UTF-16, so each accented letter or CJK character used here counts
    // as one although it takes two or three bytes in UTF-8: Müller counts 6, not 7. The text must
    // not be longer than width, as the unsigned subtraction would wrap to a huge count.
    return std::string(width - Wide(text).size(), ' ');
}

class NonAsciiTexts : public ::testing::Test {
protected:
    // Members are built in this order and later ones use earlier ones: the paths come from files,
    // Jöbs is made before the folder inside it, and the variable takes the path held in jobs.
    ToolFiles files;
    std::string settingsDir = files.Settings.Inside("Łódź");
    std::string configPath = settingsDir + "\\Dirvane.cfg";
    std::string jobs = files.Content.MakeDir("Jöbs");
    std::string japan = files.Content.MakeDir("Jöbs\\日本");
    const ScopedVariable variable{"DIRVANE_JÖBS", jobs.c_str()};

    // Inside gives a path only, so the folder is made here; with the wide call its name does not
    // depend on the system code page.
    void SetUp() override { ASSERT_TRUE(CreateDirectoryW(Wide(settingsDir).c_str(), nullptr)); }

    DirvaneRun Run(std::initializer_list<std::string> arguments) const
    {
        std::vector<std::string> all = {"--settings-dir", settingsDir};
        all.insert(all.end(), arguments);
        return RunDirvane(all);
    }

    // The catalogue: "Müller" for the CJK directory, one through the variable.
    void AddEntries() const
    {
        const DirvaneRun added = Run({"add", "Müller", japan});
        EXPECT_EQ(added.Status, 0) << added.Err;
        EXPECT_EQ(added.Out, configPath + ": added #0 'Müller'\n");
        const DirvaneRun addedEnv = Run({"add-env", "日本", "DIRVANE_JÖBS"});
        EXPECT_EQ(addedEnv.Status, 0) << addedEnv.Err;
        EXPECT_EQ(addedEnv.Out, configPath + ": added #1 '日本'\n");
    }
};

TEST_F(NonAsciiTexts, ReachTheSettingsFileFromTheCommandLine)
{
    AddEntries();
    const std::optional<std::string> bytes = files.Settings.Read("Łódź\\Dirvane.cfg");
    EXPECT_THAT(bytes, Optional(HasSubstr("  Name Müller\r\n  Mode 0\r\n  Path " + japan + "\r\n")));
    EXPECT_THAT(bytes, Optional(HasSubstr("  Name 日本\r\n  Mode 1\r\n  EnvVar DIRVANE_JÖBS\r\n")));
}

TEST_F(NonAsciiTexts, ListAlignsTheirCharacters)
{
    AddEntries();
    // japan is jobs plus a backslash and two characters, so it is the longest text in both path
    // columns and sets their width; the other cells are padded up to it.
    const std::size_t width = Wide(japan).size();
    const DirvaneRun run = Run({"list"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The NAME column is 6 wide for Müller, and 日本 counts as 2 characters: 4 spaces of padding and
    // 2 between columns give the 6 before env.
    EXPECT_EQ(run.Out, "#  *  NAME    MODE  PATH/VARIABLE" + PaddingAfter("PATH/VARIABLE", width) + "  RESOLVED" +
                           PaddingAfter("RESOLVED", width) + "  EXISTS\n" +
                           "0     Müller  dir   " + japan + "  " + japan + "  yes\n" +
                           "1     日本      env   DIRVANE_JÖBS" + PaddingAfter("DIRVANE_JÖBS", width) + "  " + jobs +
                           PaddingAfter(jobs, width) + "  yes\n");
    EXPECT_EQ(run.Err, "");
}

TEST_F(NonAsciiTexts, ListJsonGivesThemAsUtf8)
{
    AddEntries();
    const DirvaneRun run = Run({"list", "--json"});
    EXPECT_EQ(run.Status, 0) << run.Err;
    // The raw text is searched before parsing, as a parser would also accept numeric escapes and
    // hide whether the characters came out as UTF-8.
    EXPECT_THAT(run.Out, HasSubstr("\"name\": \"Müller\""));
    EXPECT_THAT(run.Out, HasSubstr("\"variable\": \"DIRVANE_JÖBS\""));
    const nlohmann::json list = nlohmann::json::parse(run.Out);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].at("path"), japan);
    EXPECT_EQ(list[0].at("resolved"), japan);
    EXPECT_EQ(list[1].at("name"), "日本");
    EXPECT_EQ(list[1].at("resolved"), jobs);
}

// Printed is a key and not a path, as the folders are known only once the fixture has made them.
struct NonAsciiResolveCase {
    const char *Entry;
    const char *Printed; // "japan" or "jobs"
};

TEST_F(NonAsciiTexts, ResolveFindsThemInAnyLetterCase)
{
    AddEntries();
    for (const NonAsciiResolveCase c : {NonAsciiResolveCase{"Müller", "japan"}, NonAsciiResolveCase{"MÜLLER", "japan"},
                                NonAsciiResolveCase{"müller", "japan"}, NonAsciiResolveCase{"日本", "jobs"}}) {
        const DirvaneRun run = Run({"resolve", c.Entry});
        EXPECT_EQ(run.Status, 0) << c.Entry << ": " << run.Err;
        EXPECT_EQ(run.Out, (std::string(c.Printed) == "japan" ? japan : jobs) + "\n") << c.Entry;
    }
}

TEST_F(NonAsciiTexts, MessagesNameThemWhole)
{
    const std::string gone = jobs + "\\Łódź∞";
    // The folder is never made: add accepts it with status 0, and only resolve, asked in another
    // letter case, fails with status 1 and names the entry as it was stored.
    ASSERT_EQ(Run({"add", "Ωmega", gone}).Status, 0);
    const DirvaneRun run = Run({"resolve", "ωMEGA"});
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_THAT(run.ErrLines(),
                ElementsAre("dirvane: " + configPath + ": #0 'Ωmega' resolves to " + gone + ", which does not exist"));
    const DirvaneRun unknown = Run({"resolve", "Jöbs"});
    EXPECT_EQ(unknown.Status, 2);
    EXPECT_THAT(unknown.ErrLines(),
                ElementsAre("dirvane: " + configPath + ": no entry answers to 'Jöbs' (see dirvane list)"));
}

} // namespace
