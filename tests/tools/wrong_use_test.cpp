// Help, and every wrong use: one line on standard error, exit status 2,
// nothing printed and no file touched.
#include "tool_files.h"

#include "core/catalogue/settings_catalogue.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::vector<std::string> CommandNames = {"list", "resolve", "check", "add", "add-env",
                                               "remove", "rename", "mark", "unmark"};

TEST(Help, DescribesTheProgramAndEachCommand)
{
    const DirvaneRun program = RunDirvane({"--help"});
    EXPECT_EQ(program.Status, 0);
    EXPECT_EQ(program.Err, "");
    EXPECT_THAT(program.Out, HasSubstr("Usage: dirvane [OPTIONS] COMMAND"));
    EXPECT_THAT(program.Out, HasSubstr("Exit status: 0 done; 1"));
    for (const std::string &name : CommandNames) {
        // The line break, the two blanks and the blank after the name tie the match to a line of
        // the command list: the line for add-env cannot pass for add.
        EXPECT_THAT(program.Out, HasSubstr("\n  " + name + " "));
        // No settings file is given, so this also requires help to be answered before the settings
        // options are checked.
        const DirvaneRun command = RunDirvane({name, "--help"});
        EXPECT_EQ(command.Status, 0) << name;
        EXPECT_EQ(command.Err, "") << name;
        EXPECT_THAT(command.Out, HasSubstr("Usage: dirvane " + name)) << name;
    }
    EXPECT_THAT(RunDirvane({"list", "--help"}).Out, HasSubstr("RESOLVED       the directory the entry stands for now"));
}

// One command line and the message it must give. The status, the empty output and the untouched
// file are the same for every case, so the test body checks them and a case does not name them.
struct WrongUse {
    std::vector<std::string> Arguments; // "<file>" and "<dir>" stand for the settings file and its directory
    std::string Message;                // after "dirvane: ", with "<file>" likewise
};

class WrongUses : public ::testing::TestWithParam<WrongUse> {};

// Puts the scratch paths in place of the marks, since the table of cases cannot know them: each
// test makes its own ToolFiles.
std::string WithPaths(std::string text, const ToolFiles &files)
{
    // The search starts from the front after each replacement and ends because a Windows path
    // cannot contain < or >, so no path brings a mark back in.
    for (const auto &[mark, path] : {std::pair{"<file>", files.LocalPath()}, {"<dir>", files.Settings.Path()}})
        for (std::size_t at; (at = text.find(mark)) != std::string::npos;)
            text.replace(at, std::string_view(mark).size(), path);
    return text;
}

TEST_P(WrongUses, GiveOneLineAndStatusTwo)
{
    const ToolFiles files;
    // The one entry is #0 'Job', which makes #1 the first index past the end and lets the last
    // rename case get as far as its new name.
    const std::string bytes = SettingsHeader + EntryBlock("Job", 0, "C:\\Job");
    ASSERT_TRUE(files.Settings.Write("Dirvane.cfg", bytes));
    std::vector<std::string> arguments;
    for (const std::string &argument : GetParam().Arguments)
        arguments.push_back(WithPaths(argument, files));
    const DirvaneRun run = RunDirvane(arguments);
    EXPECT_EQ(run.Status, 2);
    EXPECT_EQ(run.Out, "");
    EXPECT_THAT(run.ErrLines(), ElementsAre("dirvane: " + WithPaths(GetParam().Message, files)));
    // Compared byte for byte, so a refused edit may not even rewrite the file with the same
    // meaning.
    EXPECT_EQ(files.Settings.Read("Dirvane.cfg"), bytes);
    EXPECT_THAT(files.Settings.Entries(), ElementsAre("Dirvane.cfg"));
}

// One byte over the limit. The messages below spell out 511 and 510, so they have to change
// together with EntryTextLimit.
const std::string TooLong(EntryTextLimit + 1, 'x');

INSTANTIATE_TEST_SUITE_P(
    Arguments, WrongUses,
    ::testing::Values(
        WrongUse{{}, "no command given (see dirvane --help)"},
        WrongUse{{"--config", "<file>"}, "no command given (see dirvane --help)"},
        WrongUse{{"list"}, "give exactly one of --settings-dir and --config (see dirvane --help)"},
        WrongUse{{"--config", "<file>", "--settings-dir", "<dir>", "list"},
                 "give exactly one of --settings-dir and --config (see dirvane --help)"},
        WrongUse{{"--config", "", "list"}, "--config names no file"},
        WrongUse{{"--settings-dir", "", "list"}, "--settings-dir names no directory"},
        WrongUse{{"--config", "<file>", "frob"}, "unknown command 'frob' (see dirvane --help)"},
        WrongUse{{"--config", "<file>", "list", "extra"},
                 "unexpected argument 'extra' after list (see dirvane list --help)"},
        WrongUse{{"--config", "<file>", "list", "--yaml"},
                 "'--yaml' is not an option here; to give it as an argument, put -- before it (see dirvane list "
                 "--help)"},
        WrongUse{{"--config", "<file>", "resolve"}, "resolve needs ENTRY (see dirvane resolve --help)"},
        WrongUse{{"--config", "<file>", "add", "Job"}, "add needs NAME and PATH (see dirvane add --help)"},
        WrongUse{{"--config", "<file>", "add-env", "Job", "VAR", "more"},
                 "unexpected argument 'more' after add-env (see dirvane add-env --help)"},
        WrongUse{{"--config", "<file>", "remove", "Nobody"}, "<file>: no entry answers to 'Nobody' (see dirvane list)"},
        WrongUse{{"--config", "<file>", "rename", "#1", "X"}, "<file>: no entry answers to '#1' (see dirvane list)"},
        WrongUse{{"--config", "<file>", "mark", "#x"}, "<file>: no entry answers to '#x' (see dirvane list)"},
        WrongUse{{"--config", "<file>", "resolve", "Nobody"},
                 "<file>: no entry answers to 'Nobody' (see dirvane list)"},
        WrongUse{{"--config", "<file>", "add", TooLong, "C:\\X"},
                 "the name is 511 bytes long; a settings file keeps at most 510 bytes"},
        WrongUse{{"--config", "<file>", "add-env", "X", TooLong},
                 "the variable is 511 bytes long; a settings file keeps at most 510 bytes"},
        WrongUse{{"--config", "<file>", "rename", "Job", "two\nlines"},
                 "the name holds a line end, which a settings file cannot keep"}));

} // namespace
