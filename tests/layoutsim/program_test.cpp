// layoutsim.exe end to end: a script played on the sample module, the
// transcript it prints and the exit status.
#include "support/child_process.h"
#include "support/scratch_dir.h"

#include <windows.h>

#include <cstdio>

#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

struct ProgramRun {
    // Stays -1 when the child could not be started, which none of the expected statuses (0, 1 and
    // 2) equals.
    int status = -1;
    std::vector<std::string> lines;  // standard output
    std::string errors;              // standard error
};

// Runs layoutsim.exe with the arguments and, when given, a script file.
ProgramRun runLayoutsim(std::vector<std::string> arguments, const std::optional<std::string> &script = std::nullopt)
{
    // Declared at function scope, not inside the if, so the script's folder is kept until the
    // child's run has been collected.
    const ScratchDir scripts;
    // No script and an empty script differ: an empty text still writes a file and passes --script.
    // The option goes after the module and server names, so the program has to accept options
    // there too.
    if (script) {
        scripts.Write("script.txt", *script);
        arguments.insert(arguments.end(), {"--script", scripts.Inside("script.txt")});
    }
    const ChildRun child = RunChild(LAYOUTSIM_EXE, arguments);
    ProgramRun run;
    run.status = child.Status;
    // A newline at the end of the output gives no empty last line. Nothing else is trimmed, so
    // spaces at a line's end count in the exact comparisons below.
    std::istringstream lines(child.Out);
    for (std::string line; std::getline(lines, line);)
        run.lines.push_back(line);
    run.errors = child.Err;
    return run;
}

const std::string kModule = LAYOUTSIM_SAMPLE_MODULE;

TEST(LayoutsimProgram, PlaysAScriptAndPrintsTheTranscript)
{
    // The text to type runs unquoted to the end of its line, so the blank after the last backslash
    // belongs to the value and returns in the message, the command and the shown control. The
    // answer to a question is given before the click that asks it. The close ends the inner panel,
    // which the Nested click opened.
    ProgramRun run = runLayoutsim({"--content-dir", "C:\\Old", kModule, "Sample_Panel"},
                           "# a comment, then a blank line\n"
                           "\n"
                           "type \"Name\" C:\\My Dir\\ \n"
                           "click \"Greet\"\n"
                           "click \"Switch\"\n"
                           "answer cancel\n"
                           "click \"Ask\"\n"
                           "click \"Nested\"\n"
                           "close\n"
                           "key return\n"
                           "key 0x1022\n"
                           "key 65\n"
                           "show\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    // The order is free and further lines may stand between, but each expected line needs a line
    // of its own to match. The key line with 4130 is therefore listed twice: once for return, once
    // for 0x1022, which is 4130 in decimal. The show command doubles backslashes inside a value,
    // while messages print them as they are.
    EXPECT_THAT(run.lines, ::testing::IsSupersetOf({"panel open: Sample Panel", "message: Hello | C:\\My Dir\\ ",
                                                    "command: ContentDirectory C:\\My Dir\\ ",
                                                    "question: Confirm | Proceed? | really -> Cancel",
                                                    "message: answered Cancel", "panel open: Inner Panel",
                                                    "panel close: Inner Panel", "message: inner closed",
                                                    "info: key | 4130", "info: key | 4130", "info: key | 65",
                                                    "#1 EditControl \"Name\" x=4 y=0 w=181 h=24 drawn value=\"C:\\\\My Dir\\\\ \""}));
    // Stops the test here on a shorter transcript: the size is unsigned, so subtracting 2 from 0
    // or 1 would wrap round to a huge index.
    ASSERT_GE(run.lines.size(), 2u);
    EXPECT_EQ(run.lines[run.lines.size() - 2], "panel close: Sample Panel") << "closed as a user would";
    EXPECT_EQ(run.lines.back(), "result: 0");
}

TEST(LayoutsimProgram, ACommandThatCannotActEndsTheRunWithAFailure)
{
    // The first click fails, and the exact list below has no greeting, so the second click must
    // not be played. The panel is still closed and the activation still returns 0; the exit status
    // of 1 comes from the script's failure, not from the module.
    ProgramRun run = runLayoutsim({kModule, "Sample_Panel"}, "click \"Hidden\"\nclick \"Greet\"\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_THAT(run.lines, ElementsAre("panel open: Sample Panel", "error: click \"Hidden\": the control is ghosted",
                                       "panel close: Sample Panel", "result: 0"));
}

TEST(LayoutsimProgram, MalformedAndUnknownCommandsAreErrors)
{
    // Each script fails in its first command, and the error repeats the line as typed. In the
    // malformed ones the usage follows. The key 0x10000 is 65536, one more than 16 bits hold,
    // while 0x1022 is taken in the test above; escape is no known key name, though return is. The
    // last script is well formed but gives no answer before the question comes up.
    struct Case {
        const char *script;
        const char *error;
    } cases[] = {
        {"click Greet\n", "error: malformed command: click Greet (usage: click CONTROL)"},
        {"choose \"Mode\" first\n", "error: malformed command: choose \"Mode\" first (usage: choose CONTROL INDEX)"},
        {"answer maybe\n", "error: malformed command: answer maybe (usage: answer ok|cancel|yes|no|all)"},
        {"key escape\n", "error: malformed command: key escape (usage: key CODE)"},
        {"key 0x10000\n", "error: malformed command: key 0x10000 (usage: key CODE)"},
        {"jump \"Greet\"\n", "error: unknown command: jump \"Greet\""},
        {"click \"Ask\"\n", "error: unanswered question: Confirm | Proceed? | really"},
    };
    for (const Case &c : cases) {
        ProgramRun run = runLayoutsim({kModule, "Sample_Panel"}, c.script);
        EXPECT_EQ(run.status, 1) << c.script;
        EXPECT_THAT(run.lines, ::testing::Contains(c.error)) << c.script;
    }
}

// A prompt session: the user types the lines, then ends the input.  The
// status, and the printed lines without the prompt before them.
ProgramRun typeAtThePrompt(std::vector<std::string> arguments, std::initializer_list<const char *> typed)
{
    // The pipe is what WriteLine below writes to, in place of a user's keyboard.
    ChildOptions options;
    options.Input = ChildInput::Pipe;
    arguments.insert(arguments.begin(), "--prompt");
    ChildProcess child(LAYOUTSIM_EXE, arguments, options);
    ProgramRun run;
    // Returns the untouched result, so the caller's check of the status fails on -1.
    if (!child.Started())
        return run;
    for (const char *line : typed)
        EXPECT_TRUE(child.WriteLine(line)) << line;
    // Waits only after all lines are written, and the output is looked at once the child has
    // ended, so the checks judge the session as a whole and not the moment at which each line
    // appeared.
    const ChildRun &ended = child.Wait();
    run.status = ended.Status;
    // Both streams together, so that a failed status check prints the whole session.
    run.errors = ended.Out + ended.Err;
    std::istringstream out(ended.Out);
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the line begins with the prompt. The prompt is 11 characters long, its blank included; one
    // is cut, and a line without it is kept whole, with its indentation.
    for (std::string line; std::getline(out, line);)
        run.lines.push_back(line.substr(line.rfind("layoutsim> ", 0) == 0 ? 11 : 0));
    return run;
}

// The prompt, as a user types at it: after each command what it changed; a
// mistyped command says so, changes nothing and ends nothing; the run ends
// well when the module did nothing wrong.
TEST(LayoutsimProgram, ThePromptShowsWhatEachCommandChangedAndSurvivesTypingSlips)
{
    // The slip stands between two good commands: the greeting after it must still show the text
    // typed before it. The status stays 0, unlike in a script, where an unknown command ends in 1.
    const ProgramRun run =
        typeAtThePrompt({"--content-dir", "C:\\Old", kModule, "Sample_Panel"},
                        {"type \"Name\" C:\\New", "clik \"Greet\"", "click \"Greet\"", "click \"Switch\"", "close"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.lines, ::testing::IsSupersetOf({"    \"Name\" text: \"\" -> \"C:\\New\"",
                                                    "error: unknown command: clik \"Greet\"", "  (nothing changed)",
                                                    "    shown: message: Hello | C:\\New",
                                                    "    content directory: C:\\New", "    panel closed: \"Sample Panel\""}));
}

TEST(LayoutsimProgram, ThePromptWithOnlyMastersShowsTheLoadedSceneAndWhatTheMastersDid)
{
    // A dash in place of a server's name activates nothing, so only the added master is there to
    // react. The first load lacks its path and is refused; the second path has a blank in it and
    // is taken to the end of the line. At event 0x116 the scene record already names the new
    // scene.
    const ProgramRun run = typeAtThePrompt({"--add-master", "Sample_Master", kModule, "-"},
                                           {"load-scene", "load-scene C:\\a b.lws"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.lines, ::testing::IsSupersetOf({"error: malformed command: load-scene (usage: load-scene PATH)",
                                                    "    shown: info: event | 0x116 C:\\a b.lws (scene C:\\a b.lws)",
                                                    "    content directory: C:\\Loaded", "    scene: C:\\a b.lws"}));
}

TEST(LayoutsimProgram, OptionsReachThePlugIn)
{
    // The activation's result of 7 is printed but does not become the exit status, which is 0. No
    // content directory is given, so the plug-in reports none.
    ProgramRun run = runLayoutsim({"--settings-dir", "C:\\LW Settings", "--host-version", "7.3", kModule, "Sample_Quiet"});
    EXPECT_EQ(run.status, 0) << run.errors;
    EXPECT_THAT(run.lines, ElementsAre("message: host 7.3", "message: settings | C:\\LW Settings",
                                       "message: content | (none)", "result: 7"));
    // Sample_Quiet takes interface version 2 only; offered 3, it returns 1 before it has shown any
    // message.
    run = runLayoutsim({"--interface-version", "3", kModule, "Sample_Quiet"});
    EXPECT_THAT(run.lines, ElementsAre("result: 1"));
    // The option is given part of the title "Sample Panel" and still makes its creation fail; the
    // module then reports the error and returns 0.
    run = runLayoutsim({"--fail-panel", "Sample", kModule, "Sample_Panel"});
    EXPECT_THAT(run.lines, ElementsAre("message: Error creating sample panel", "result: 0"));
}

// The bytes of a text in hexadecimal, as the sample module reports them.
std::string hexOf(const std::string &bytes)
{
    std::string hex;
    // Unsigned, because a plain char may be signed: the byte C3 would then be widened as a
    // negative number and print as FFFFFFC3, cut to three digits by the buffer.
    for (unsigned char c : bytes) {
        char two[4];
        std::snprintf(two, sizeof two, "%02X", c);
        // The blank goes before every pair but the first, so the bytes 4A C3 B6 give "4A C3 B6"
        // with none at either end.
        hex += (hex.empty() ? "" : " ") + std::string(two);
    }
    return hex;
}

TEST(LayoutsimProgram, TheEraOptionChoosesVersionNamesProductWordAndEncoding)
{
    // The o with two dots in UTF-8. The literal is split because a hexadecimal escape takes in all
    // hexadecimal digits that follow, and the b of "bs" is one.
    const std::string jobs = "C:\\J\xC3\xB6" "bs";
    wchar_t wide[] = L"C:\\J\u00F6bs";
    char codePage[32] = {};
    // The expected bytes are worked out with the code page of the machine the test runs on, not
    // written down: under code page 1252 the letter is the single byte F6, under another it may
    // differ. The length of -1 converts the closing null as well, so the buffer can be used as a C
    // string.
    WideCharToMultiByte(CP_ACP, 0, wide, -1, codePage, sizeof codePage, nullptr, nullptr);
    // The eras up to 2018 hand the plug-in text in the machine's code page, those from 2020 on in
    // UTF-8. The interface version moves separately from the names: 2015 and 2018 share version 6
    // but differ in Info Messages 3 and 4.
    struct Case {
        const char *era;
        const char *versionAndNames;
        const char *product;
        std::string bytes;
    } cases[] = {
        {"9.6", "message: version 2 | Info Messages 2, LWPanelServices, Directory Info", "message: product | 6.5 year 2015",
         codePage},
        {"2015", "message: version 6 | Info Messages 3, LWPanelServices 2, Directory Info",
         "message: product | 15.0 year 2015", codePage},
        {"2018", "message: version 6 | Info Messages 4, LWPanelServices 2, Directory Info",
         "message: product | 15.0 year 2018", codePage},
        {"2020", "message: version 7 | Info Messages 4, LWPanelServices 3, Directory Info 2",
         "message: product | 15.0 year 2020", jobs},
        {"2025", "message: version 7 | Info Messages 4, LWPanelServices 3, Directory Info 2",
         "message: product | 15.0 year 2025", jobs},
    };
    for (const Case &c : cases) {
        // The directory is passed in UTF-8 for each era, and the transcript prints it back in
        // UTF-8 too; what the era changes shows in the line of bytes. The last message gives the
        // command's answer, 1, and the directory read after it.
        ProgramRun run = runLayoutsim({"--era", c.era, "--content-dir", jobs, kModule, "Sample_Era"});
        EXPECT_EQ(run.status, 0) << run.errors;
        EXPECT_THAT(run.lines, ElementsAre(c.versionAndNames, c.product, "message: content | " + jobs,
                                           "message: content bytes | " + hexOf(c.bytes),
                                           "command: ContentDirectory C:\\Next", "message: 1 | C:\\Next",
                                           "result: 0"))
            << c.era;
    }
    // A wrong option ends with 2, apart from the 1 of a script that failed.
    ProgramRun run = runLayoutsim({"--era", "2030", kModule, "Sample_Era"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, HasSubstr("--era takes 9.6, 2015, 2018, 2020 or 2025, not 2030"));
}

TEST(LayoutsimProgram, OlderNamesStepDownAndTheContentCommandOptionsReachThePlugIn)
{
    // Era 2025 offers version 7, which Sample_Quiet refuses with 1. It runs once the offer can
    // step down to 2, or is set to 2 outright, and the older names are answered as well. It still
    // reports host 15.0, so neither way changes the product's version.
    struct Case {
        std::vector<std::string> options;
        std::vector<std::string> lines;
    } cases[] = {
        // Sample_Quiet takes version 2 only and asks for the names of 9.6.
        {{"--era", "2025"}, {"result: 1"}},
        {{"--era", "2025", "--step-down", "--answer-older-names"},
         {"message: host 15.0", "message: settings | (none)", "message: content | (none)", "result: 7"}},
        {{"--era", "2025", "--interface-version", "2", "--answer-older-names"},
         {"message: host 15.0", "message: settings | (none)", "message: content | (none)", "result: 7"}},
    };
    for (const Case &c : cases) {
        std::vector<std::string> arguments = c.options;
        arguments.insert(arguments.end(), {kModule, "Sample_Quiet"});
        ProgramRun run = runLayoutsim(arguments);
        EXPECT_EQ(run.status, 0) << run.errors;
        // The number of options tells the cases apart in a failure: 2, 4 and 5.
        EXPECT_EQ(run.lines, c.lines) << c.options.size();
    }
    // Either way the directory stays C:\Old; the difference is what the plug-in is told. Refused,
    // the command answers 0; ignored, it answers 1 as if it had worked.
    for (const char *option : {"--refuse-content-command", "--ignore-content-command"}) {
        ProgramRun run = runLayoutsim({option, "--content-dir", "C:\\Old", kModule, "Sample_Era"});
        EXPECT_EQ(run.status, 0) << run.errors;
        // The option is made a string before the comparison, since comparing two char pointers
        // would compare addresses and not the text.
        EXPECT_THAT(run.lines, ::testing::Contains(std::string("message: ") +
                                                   (std::string(option) == "--refuse-content-command" ? "0" : "1") +
                                                   " | C:\\Old"))
            << option;
    }
}

TEST(LayoutsimProgram, RefusesWhatIsNoPlugInModuleOrServer)
{
    // Each of these ends with 2, but the reason is not always on the same stream: a missing server
    // is named in the transcript on standard output, while the servers the module does have are
    // listed on standard error.
    ProgramRun run = runLayoutsim({LAYOUTSIM_BAD_SYNC_MODULE, "Sample_Panel"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, HasSubstr("wrong sync word 0x12345678 (a Layout plug-in module has 0x04121994)"));
    run = runLayoutsim({kModule, "No_Such_Server"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.lines, ElementsAre("error: no server \"No_Such_Server\" in the module"));
    EXPECT_THAT(run.errors, HasSubstr("Sample_Panel Sample_Quiet"));
    run = runLayoutsim({"--bogus", "1", kModule, "Sample_Panel"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, HasSubstr("unknown option --bogus"));
    // A module named by its Unix path: said so, with the path through drive Z:.
    run = runLayoutsim({"/work/build/Dirvane.p", "Sample_Panel"});
    EXPECT_EQ(run.status, 2);
    EXPECT_THAT(run.errors, HasSubstr("/work/build/Dirvane.p is a Unix path; layoutsim takes Windows paths, such as "
                                      "Z:\\work\\build\\Dirvane.p (Wine shows the Unix root as drive Z:)"));
}

// The sample master reports each event it hears with the scene record's
// file name, and sets the content directory once a scene has loaded.
std::vector<std::string> sampleMasterHears(const std::string &old, const std::string &path)
{
    // Up to event 0x115 the record still names the old scene. With no old scene the path is empty,
    // so the line reads "0x113", two blanks and "(scene none)".
    const std::string before = " (scene " + (old.empty() ? std::string("none") : old) + ")";
    // The first two events carry the old path and the last two the new one. The scene line falls
    // between 0x115 and 0x116, where the record changes over.
    return {"info: event | 0x113 " + old + before, "info: event | 0x114 " + old + before,
            "info: event | 0x115 " + path + before, "scene: " + path,
            "info: event | 0x116 " + path + " (scene " + path + ")", "command: ContentDirectory C:\\Loaded"};
}

TEST(LayoutsimProgram, OnlyMastersPlayTheScriptsSceneLoads)
{
    // The whole transcript is compared: with a dash for the server there is no activation, hence
    // no result line. The second load must start from the first one's path.
    ProgramRun run = runLayoutsim({"--add-master", "Sample_Master", kModule, "-"},
                                  "load-scene C:\\My Scenes\\one.lws\nload-scene D:\\two.lws\n");
    EXPECT_EQ(run.status, 0) << run.errors;
    std::vector<std::string> expected = {"master: Sample_Master"};
    for (const auto &load : {sampleMasterHears("", "C:\\My Scenes\\one.lws"),
                             sampleMasterHears("C:\\My Scenes\\one.lws", "D:\\two.lws")})
        expected.insert(expected.end(), load.begin(), load.end());
    EXPECT_EQ(run.lines, expected);
}

// Sample_Open's button asks for a scene file and evaluates LoadScene with it:
// the scene loads inside the click, or with --load-later after the activation.
TEST(LayoutsimProgram, AChosenFileIsLoadedAtOnceOrAfterTheActivation)
{
    const std::string chosen = "file request: Load Scene | Scenes -> C:\\Scenes\\a b.lws";
    const std::vector<std::string> load = sampleMasterHears("", "C:\\Scenes\\a b.lws");
    // The bare file command answers the first request with cancel, so that click evaluates no
    // command; the second click gets the path. Each answer has to come before the click that uses
    // it.
    for (bool later : {false, true}) {
        std::vector<std::string> arguments = {"--add-master", "Sample_Master", kModule, "Sample_Open"};
        if (later)
            arguments.insert(arguments.begin(), "--load-later");
        ProgramRun run = runLayoutsim(arguments, "file\nclick \"Open\"\nfile C:\\Scenes\\a b.lws\nclick \"Open\"\n");
        EXPECT_EQ(run.status, 0) << run.errors;
        std::vector<std::string> expected = {"master: Sample_Master", "panel open: Scenes",
                                             "file request: Load Scene | Scenes -> cancel", chosen,
                                             "command: LoadScene C:\\Scenes\\a b.lws"};
        // At once, the load's lines fall between the command and the closing of the panel; later,
        // they follow the closing but still come before the result.
        if (!later)
            expected.insert(expected.end(), load.begin(), load.end());
        expected.push_back("panel close: Scenes");
        if (later)
            expected.insert(expected.end(), load.begin(), load.end());
        expected.push_back("result: 0");
        EXPECT_EQ(run.lines, expected) << later;
    }
}

TEST(LayoutsimProgram, MastersScenesAndFilesGoWrongAsAUserWouldSee)
{
    // Sample_Open is a server in the module but no master, so adding it as one fails. A render
    // node refuses the command even though the file was chosen. The last case clicks without
    // having given a file answer.
    struct Case {
        std::vector<std::string> arguments;
        const char *script;
        const char *error;
    } cases[] = {
        {{"--render-node", kModule, "Sample_Open"}, "file C:\\a.lws\nclick \"Open\"\n",
         "error: command on a render node: LoadScene C:\\a.lws"},
        {{"--add-master", "Sample_Open", kModule, "-"}, "", "error: no master \"Sample_Open\" in the module"},
        {{kModule, "-"}, "load-scene\n", "error: malformed command: load-scene (usage: load-scene PATH)"},
        {{kModule, "Sample_Open"}, "click \"Open\"\n", "error: unanswered file request: Load Scene | Scenes"},
    };
    for (const Case &c : cases) {
        ProgramRun run = runLayoutsim(c.arguments, c.script);
        EXPECT_EQ(run.status, 1) << c.error;
        EXPECT_THAT(run.lines, ::testing::Contains(c.error));
    }
}

TEST(LayoutsimProgram, HelpListsTheOptionsAndEndsWell)
{
    const ProgramRun run = runLayoutsim({"--help"});
    EXPECT_EQ(run.status, 0);
    // Both streams are searched together, so the test does not settle which of them the help is
    // printed on.
    std::string printed = run.errors;
    for (const std::string &line : run.lines)
        printed += line + "\n";
    for (const char *option : {"--era", "--answer-older-names", "--step-down", "--refuse-content-command",
                               "--ignore-content-command", "--settings-dir", "--content-dir", "--script",
                               "--add-master", "--render-node", "--load-later"})
        EXPECT_THAT(printed, HasSubstr(option));
}

}  // namespace
