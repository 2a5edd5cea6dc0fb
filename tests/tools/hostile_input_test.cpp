// dirvane against hostile input: redirections only Layout can follow,
// missing files, output that cannot be written, texts with control
// characters, arguments that begin with -, names that read as an index,
// arguments that are not valid UTF-16, texts too long in bytes, folders and
// devices in a settings file's place, files named through the device space,
// and a quick-switch mark outside the catalogue.  Each case runs the tool in
// a folder of real files, also its current folder, and checks the status,
// the output, the one line on standard error, and every file in the folder
// byte for byte afterwards.
#include "dirvane_run.h"

#include "support/scoped_variable.h"
#include "support/scratch_dir.h"
#include "support/settings_bytes.h"
#include "support/unix_links.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace std::string_literals;

// A file in the folder with its bytes, or a folder (no bytes).
struct FolderEntry {
    std::string Name;
    std::optional<std::string> Bytes;
};
using Folder = std::vector<FolderEntry>;

// "<dir>" stands for the folder's path in every text of a case.
struct HostileCase {
    const char *Why;
    Folder Before;
    std::vector<std::string> Arguments;
    int Status;
    std::string Out;             // all of standard output
    std::string Err;             // the one line on standard error after "dirvane: "; empty: nothing
    std::optional<Folder> After; // none: as before
    bool OutputCannotBeWritten;  // standard output goes to a device that takes no bytes
};

std::string Filled(std::string text, const ScratchDir &dir)
{
    for (std::size_t at; (at = text.find("<dir>")) != std::string::npos;)
        text.replace(at, 5, dir.Path());
    return text;
}

class HostileInput : public ::testing::TestWithParam<HostileCase> {};

TEST_P(HostileInput, GetsItsStatusItsOneLineAndLeavesEveryFileAsExpected)
{
    const HostileCase &c = GetParam();
    const ScratchDir dir;
    const ScopedVariable empty("DIRVANE_HOSTILE_EMPTY", "");
    const ScopedVariable set("DIRVANE_HOSTILE_SET", dir.Path().c_str());
    for (const FolderEntry &entry : c.Before) {
        if (entry.Bytes) {
            ASSERT_TRUE(dir.Write(entry.Name, Filled(*entry.Bytes, dir)));
        } else {
            dir.MakeDir(entry.Name);
        }
    }
    std::vector<std::string> arguments;
    for (const std::string &argument : c.Arguments)
        arguments.push_back(Filled(argument, dir));
    ChildOptions options;
    options.WorkingDirectory = dir.Path();
    if (c.OutputCannotBeWritten)
        options.OutputPath = "Z:\\dev\\full";

    const DirvaneRun run = RunDirvane(arguments, options);
    EXPECT_EQ(run.Status, c.Status);
    EXPECT_EQ(run.Out, Filled(c.Out, dir));
    EXPECT_EQ(run.Err, c.Err.empty() ? "" : "dirvane: " + Filled(c.Err, dir) + "\n");
    const Folder &after = c.After ? *c.After : c.Before;
    std::vector<std::string> names;
    for (const FolderEntry &entry : after)
        names.push_back(entry.Name);
    std::sort(names.begin(), names.end());
    EXPECT_EQ(dir.Entries(), names);
    for (const FolderEntry &entry : after) {
        if (entry.Bytes) {
            EXPECT_EQ(dir.Read(entry.Name), Filled(*entry.Bytes, dir)) << entry.Name;
        }
    }
}

const std::string Local = "<dir>\\Dirvane.cfg";
const std::string Shared = "<dir>\\Team.cfg";
const std::string EntryA = EntryBlock("A", 0, "C:\\A");
const std::string EntryB = EntryBlock("B", 0, "C:\\B");
const std::string Mine = EntryBlock("Mine", 0, "C:\\Mine");
const std::string RedirectToShared = "RemotePath " + Shared + "\r\nUseRemotePath\r\n";
// A name and a path with a NUL inside; the path's part before it exists.
const std::string NulEntry = "Entry {\r\n  Name N\0ul\r\n  Mode 0\r\n  Path C:\\\0Job\r\n}\r\n"s;
// A variable's name with a NUL inside, after the name of one that is set.
const std::string NulVariable = "Entry {\r\n  Name V\r\n  Mode 1\r\n  EnvVar DIRVANE_HOSTILE_SET\0X\r\n}\r\n"s;

// Entries named like indexes beside Alpha; "#9" names a folder that exists.
const std::string IndexNames = SettingsHeader + EntryBlock("Alpha", 0, "C:\\Alpha") + EntryBlock("#0", 0, "C:\\Zero") +
                               EntryBlock("#9", 0, "<dir>");
const std::string IndexName = " would be taken for an entry's index (#N is the entry at index N); choose another name";
const std::string TwoEntries = " answers to two entries, ";
// Half of a character: a surrogate without its pair, written in UTF-8's form.
const std::string HighHalf = "\xED\xA0\x80"; // U+D800
const std::string LowHalf = "\xED\xB0\x80";  // U+DC00
const std::string NotUtf16 = " is not valid UTF-16: it holds half of a character, without its other half (shown as "
                             "\\u and four hex digits)";
// The text so many times over.
std::string Repeated(const std::string &text, std::size_t times)
{
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

const std::string ReadOnly = "; nothing was changed";
const std::string NoRemotePath = "redirects (UseRemotePath) without a RemotePath, to the shared file in Layout's "
                                 "Shared Config Path field, unknown to dirvane; give the shared file itself with "
                                 "--config";
const std::string Relative = ", a relative path that Layout resolves against its own current folder, unknown to "
                             "dirvane; give the shared file itself with --config";
const std::string Dash = " is not an option here; to give it as an argument, put -- before it";

// The kinds of case: a refusal on standard error, a report on standard
// output, an edit, and output into a device that takes no bytes.
HostileCase Refused(const char *why, Folder before, std::vector<std::string> arguments, int status, std::string err)
{
    return {why, std::move(before), std::move(arguments), status, "", std::move(err), std::nullopt, false};
}

HostileCase Printed(const char *why, Folder before, std::vector<std::string> arguments, int status, std::string out)
{
    return {why, std::move(before), std::move(arguments), status, std::move(out), "", std::nullopt, false};
}

HostileCase Edited(const char *why, Folder before, std::vector<std::string> arguments, std::string out, Folder after)
{
    return {why, std::move(before), std::move(arguments), 0, std::move(out), "", std::move(after), false};
}

HostileCase IntoAFullDevice(const char *why, Folder before, std::vector<std::string> arguments, std::string err,
                            std::optional<Folder> after = std::nullopt)
{
    return {why, std::move(before), std::move(arguments), 1, "", std::move(err), std::move(after), true};
}

// A local file with an entry of its own before its redirection, and a mark
// past the end of the catalogue.
const std::string LocalRedirecting = SettingsHeader + "RemotePath " + Shared + "\r\n" + Mine + "UseRemotePath\r\n";
const std::string LocalMarkingPastTheEnd =
    SettingsHeader + "RemotePath " + Shared + "\r\nSkiptoEntry 5\r\n" + Mine + "UseRemotePath\r\n";
const Folder Redirecting = {{"Dirvane.cfg", LocalRedirecting}, {"Team.cfg", SettingsHeader + EntryA}};

// A file that is UTF-8 but for one code-page byte in a comment, with and
// without a byte-order mark, and one whose texts are longer than an entry
// keeps (a name of 509 a and a two-byte character; one of 515 c with more
// keys after it on its line, one of which cannot be read).
const std::string Jobs = "J\xC3\xB6" "bs";
const std::string StrayByte = SettingsHeader + "; caf\xE9\r\n" + EntryBlock(Jobs.c_str(), 0, "<dir>");
const std::string CodePageNote = Local + ": line 3 is not UTF-8, read in the system's code page";
const std::string OverLong = SettingsHeader + "Entry {\r\n  Name " + std::string(509, 'a') +
                             "\xC3\xA9\r\n  Mode 0\r\n}\r\nEntry {\r\n  Name " + std::string(515, 'c') +
                             " } Entry { Name Injected Mode x\r\n  Mode 0\r\n}\r\n";

HostileCase NotedAndEdited(const char *why, Folder before, std::vector<std::string> arguments, std::string out,
                           std::string err, std::optional<Folder> after)
{
    return {why, std::move(before), std::move(arguments), 0, std::move(out), std::move(err), std::move(after), false};
}

const std::vector<HostileCase> Cases = {
    // One stray byte changes only its own line; the tool says which lines
    // it read in the code page, and an edit writes every line in UTF-8.
    NotedAndEdited("StrayCodePageByteReadAlone", {{"Dirvane.cfg", StrayByte}},
                   {"--config", Local, "resolve", Jobs}, "<dir>\n", CodePageNote, std::nullopt),
    NotedAndEdited("StrayCodePageByteEdited", {{"Dirvane.cfg", StrayByte}},
                   {"--config", Local, "add", "B", "C:\\B"}, Local + ": added #1 'B'\n", CodePageNote,
                   Folder{{"Dirvane.cfg", SettingsHeader + EntryBlock(Jobs.c_str(), 0, "<dir>") + EntryB}}),
    NotedAndEdited("ByteOrderMarkBeforeACodePageByte", {{"Dirvane.cfg", "\xEF\xBB\xBF" + StrayByte}},
                   {"--config", Local, "resolve", Jobs}, "<dir>\n", CodePageNote, std::nullopt),
    // A cut never splits a character, and nothing after it is read.
    NotedAndEdited("TextsLongerThanAnEntryKeeps", {{"Dirvane.cfg", OverLong}}, {"--config", Local, "add", "B", "C:\\B"},
                   Local + ": added #2 'B'\n",
                   Local + ": lines 4, 8 are longer than 510 bytes, cut after the last whole character within them",
                   Folder{{"Dirvane.cfg", SettingsHeader + EntryBlock(std::string(509, 'a').c_str()) +
                                              EntryBlock(std::string(510, 'c').c_str()) + EntryB}}),

    // A redirection only Layout can follow is refused, naming the line.
    Refused("NoRemotePath", {{"Dirvane.cfg", SettingsHeader + "SkiptoEntry 0\r\nUseRemotePath\r\n"}},
            {"--config", Local, "add", "X", "C:\\X"}, 1, Local + ": line 4 " + NoRemotePath + ReadOnly),
    Refused("NoRemotePathAfterLfLineEndsAndOtherLines",
            {{"Dirvane.cfg", "KXV_DVNCFG 0\n\n# the team's\nCreateBase 1\n\nUseRemotePath\n"}},
            {"--config", Local, "check"}, 1, Local + ": line 6 " + NoRemotePath),
    Refused("RelativeRemotePathToAFileOfTheCurrentFolder",
            {{"Dirvane.cfg", SettingsHeader + EntryA + "RemotePath Team.cfg\r\nUseRemotePath\r\n"},
             {"Team.cfg", SettingsHeader + EntryB}},
            {"--config", Local, "list"}, 1, Local + ": line 9 redirects (UseRemotePath) to Team.cfg" + Relative),
    Refused("RemotePathFromTheRootOfTheCurrentDrive",
            {{"Dirvane.cfg", SettingsHeader + "RemotePath \\Shared\\Team.cfg\r\nUseRemotePath\r\n"}},
            {"--settings-dir", "<dir>", "add", "X", "C:\\X"}, 1,
            Local + ": line 4 redirects (UseRemotePath) to \\Shared\\Team.cfg" + Relative + ReadOnly),

    // Only add and add-env create a missing file.
    Refused("RemoveOnAMissingFile", {}, {"--config", Local, "remove", "A"}, 1,
            Local + ": no such settings file" + ReadOnly),
    Refused("RenameOnAMissingFile", {}, {"--config", Local, "rename", "#0", "B"}, 1,
            Local + ": no such settings file" + ReadOnly),
    Refused("MarkOnAMistypedFile", {{"Dirvane.cfg", SettingsHeader + EntryA}},
            {"--config", "<dir>\\Dirvan.cfg", "mark", "A"}, 1, "<dir>\\Dirvan.cfg: no such settings file" + ReadOnly),
    Refused("UnmarkThroughARedirectionToAMissingFile", {{"Dirvane.cfg", SettingsHeader + RedirectToShared}},
            {"--config", Local, "unmark"}, 1, Shared + ": no such settings file" + ReadOnly),

    // Output that cannot be written fails; an edit says it was made.
    IntoAFullDevice("ListIntoAFullDevice", {{"Dirvane.cfg", SettingsHeader + EntryA}}, {"--config", Local, "list"},
                    "the standard output cannot be written"),
    IntoAFullDevice("HelpIntoAFullDevice", {}, {"--help"}, "the standard output cannot be written"),
    IntoAFullDevice("AddIntoAFullDevice", {{"Dirvane.cfg", SettingsHeader + EntryA}},
                    {"--config", Local, "add", "B", "C:\\B"},
                    Local + ": the edit is made (added #1 'B'), but the standard output cannot be written",
                    Folder{{"Dirvane.cfg", SettingsHeader + EntryA + EntryB}}),

    // Texts are shown on one line, names quoted one way.
    Edited("NameWithAQuote", {}, {"--config", Local, "add", "it's", "C:\\It"}, Local + ": added #0 'it\\'s'\n",
           {{"Dirvane.cfg", SettingsHeader + EntryBlock("it's", 0, "C:\\It")}}),
    Edited("NameWithABackslashAndATab", {}, {"--config", Local, "add-env", "a\\b\tc", "V"},
           Local + ": added #0 'a\\\\b\\tc'\n",
           {{"Dirvane.cfg", SettingsHeader + EntryBlock("a\\b\tc", 1, nullptr, "V")}}),
    Refused("ReferenceWithALineBreak", {{"Dirvane.cfg", SettingsHeader + EntryA}}, {"--config", Local, "resolve", "A\nB"}, 2,
            Local + ": no entry answers to 'A\\nB' (see dirvane list)"),
    Refused("SettingsPathWithALineBreak", {}, {"--config", "<dir>\\Dirvane\n.cfg", "list"}, 1,
            "<dir>\\Dirvane\\n.cfg: no such settings file"),

    // Arguments that begin with -.
    Edited("DashedTextsAfterTheMark", {}, {"--config", Local, "add", "--", "-dash", "-x"},
           Local + ": added #0 '-dash'\n", {{"Dirvane.cfg", SettingsHeader + EntryBlock("-dash", 0, "-x")}}),
    Edited("DashedEntryRenamedAfterTheMark", {{"Dirvane.cfg", SettingsHeader + EntryBlock("-dash", 0, "-x")}},
           {"--config", Local, "rename", "--", "-dash", "plain"}, Local + ": renamed #0 '-dash' to #0 'plain'\n",
           {{"Dirvane.cfg", SettingsHeader + EntryBlock("plain", 0, "-x")}}),
    Refused("DashedEntryWithoutTheMark", {{"Dirvane.cfg", SettingsHeader + EntryBlock("-dash", 0, "-x")}},
            {"--config", Local, "remove", "-dash"}, 2, "'-dash'" + Dash + " (see dirvane remove --help)"),
    Refused("MarkBeforeTheCommand", {{"Dirvane.cfg", SettingsHeader + EntryA}}, {"--config", Local, "--", "resolve", "A"}, 2,
            "put -- after the command, before its arguments (see dirvane resolve --help)"),
    Refused("ConfigTwice", {{"Dirvane.cfg", SettingsHeader + EntryA}}, {"--config", Local, "--config", Local, "list"}, 2,
            "give --config once (see dirvane --help)"),
    Refused("ConfigWithoutItsFile", {}, {"list", "--config"}, 2, "--config names no file"),
    Refused("TwoCommands", {{"Dirvane.cfg", SettingsHeader + EntryA}}, {"--config", Local, "list", "check"}, 2,
            "unexpected argument 'check' after list (see dirvane list --help)"),

    // A name that reads as an index is refused; "#N" that is an index and a
    // name refuses to choose, and says what names each entry alone.
    Refused("AddANameLikeAnIndex", {}, {"--config", Local, "add", "#0", "C:\\X"}, 2, "the name '#0'" + IndexName),
    Refused("AddEnvANameLikeAnIndex", {{"Dirvane.cfg", IndexNames}}, {"--config", Local, "add-env", "#007", "V"}, 2,
            "the name '#007'" + IndexName),
    Refused("RenameToANameLikeAnIndex", {{"Dirvane.cfg", IndexNames}}, {"--config", Local, "rename", "Alpha", "#12"},
            2, "the name '#12'" + IndexName),
    Refused("RemoveAnIndexThatIsAlsoAName", {{"Dirvane.cfg", IndexNames}}, {"--config", Local, "remove", "#0"}, 2,
            Local + ": '#0'" + TwoEntries + "#0 'Alpha' by its index and #1 '#0' by its name; give 'Alpha' for #0 or "
                                            "'#1' for #1"),
    Printed("ResolveANameLikeAnIndexPastTheLast", {{"Dirvane.cfg", IndexNames}},
            {"--config", Local, "resolve", "#9"}, 0, "<dir>\n"),
    Refused("MarkAnIndexWhoseNamedEntryHasNoOtherReference",
            {{"Dirvane.cfg", SettingsHeader + EntryBlock("Alpha") + EntryBlock("#0") + EntryBlock("#1")}},
            {"--config", Local, "mark", "#0"}, 2,
            Local + ": '#0'" + TwoEntries + "#0 'Alpha' by its index and #1 '#0' by its name; give 'Alpha' for #0; "
                                            "#1 has no other reference, so its name must be changed in Layout"),
    Refused("RenameAnIndexWithoutAName", {{"Dirvane.cfg", SettingsHeader + EntryBlock(nullptr) + EntryBlock("#0")}},
            {"--config", Local, "rename", "#0", "Zero"}, 2,
            Local + ": '#0'" + TwoEntries + "#0 (no name) by its index and #1 '#0' by its name; give '#1' for #1; "
                                            "#0 has no other reference until #1 is renamed"),
    Refused("ResolveIndexesNamedForEachOther",
            {{"Dirvane.cfg", SettingsHeader + EntryBlock("#1") + EntryBlock("#0")}},
            {"--config", Local, "resolve", "#0"}, 2,
            Local + ": '#0'" + TwoEntries + "#0 '#1' by its index and #1 '#0' by its name; neither has another "
                                            "reference, so the name of #1 must be changed in Layout"),

    // An argument that is not valid UTF-16 is refused, whatever it is for.
    Refused("AddANameWithHalfACharacter", {{"Dirvane.cfg", SettingsHeader + EntryA}},
            {"--config", Local, "add", "Al" + HighHalf + "pha", "C:\\X"}, 2,
            "argument 4, 'Al\\ud800pha'," + NotUtf16),
    Refused("RemoveAnEntryThroughHalfACharacter",
            {{"Dirvane.cfg", SettingsHeader + EntryBlock("A\xEF\xBF\xBD", 0, "C:\\A")}},
            {"--config", Local, "remove", "A" + LowHalf}, 2, "argument 4, 'A\\udc00'," + NotUtf16),
    Refused("ConfigWithHalfACharacter", {}, {"--config", LowHalf + ".cfg", "add", "X", "C:\\X"}, 2,
            "argument 2, '\\udc00.cfg'," + NotUtf16),
    Refused("HalvesInTheWrongOrderBesideAWholePair", {}, {"--help", "\xF0\x9F\x98\x80" + LowHalf + HighHalf}, 2,
            "argument 2, '\xF0\x9F\x98\x80\\udc00\\ud800'," + NotUtf16),

    // Lengths are counted in bytes, as a settings file keeps them.
    Refused("AddANameTooLongInBytes", {}, {"--config", Local, "add", Repeated("\xC3\xA9", 256), "C:\\X"}, 2,
            "the name is 512 bytes long; a settings file keeps at most 510 bytes"),

    // A NUL inside a stored text reads one way in list, list --json and resolve.
    Printed("NulInList", {{"Dirvane.cfg", SettingsHeader + NulEntry}}, {"--config", Local, "list"}, 0,
            "#  *  NAME     MODE  PATH/VARIABLE  RESOLVED    EXISTS\n"
            "0     N\\x00ul  dir   C:\\\\x00Job     C:\\\\x00Job  no\n"),
    Printed("NulInListJson", {{"Dirvane.cfg", SettingsHeader + NulEntry}}, {"--config", Local, "list", "--json"}, 0,
            "[\n  {\n    \"index\": 0,\n    \"quick\": false,\n    \"name\": \"N\\u0000ul\",\n    \"mode\": \"dir\",\n"
            "    \"path\": \"C:\\\\\\u0000Job\",\n    \"variable\": null,\n    \"resolved\": \"C:\\\\\\u0000Job\",\n"
            "    \"exists\": false\n  }\n]\n"),
    Refused("NulInResolve", {{"Dirvane.cfg", SettingsHeader + NulEntry}}, {"--config", Local, "resolve", "#0"}, 1,
            Local + ": #0 'N\\x00ul' resolves to C:\\\\x00Job, which does not exist"),
    Printed("NulInAVariableName", {{"Dirvane.cfg", SettingsHeader + NulVariable}}, {"--config", Local, "check"}, 1,
            Local + ": #0 'V' resolves to nothing: the variable DIRVANE_HOSTILE_SET\\x00X is not set\n"),

    // A variable set to nothing.
    Refused("EmptyVariable", {{"Dirvane.cfg", SettingsHeader + EntryBlock("E", 1, nullptr, "DIRVANE_HOSTILE_EMPTY")}},
            {"--config", Local, "resolve", "e"}, 1,
            Local + ": #0 'E' resolves to nothing: the variable DIRVANE_HOSTILE_EMPTY is empty"),

    // An entry kept before a redirection is named with the file that keeps it.
    Refused("ResolveAnEntryOfTheRedirectingFile", Redirecting, {"--config", Local, "resolve", "mine"}, 1,
            Local + ": #0 'Mine' resolves to C:\\Mine, which does not exist"),
    Printed("CheckEntriesOfBothFiles", Redirecting, {"--config", Local, "check"}, 1,
            Local + ": #0 'Mine' resolves to C:\\Mine, which does not exist\n" + Shared +
                ": #1 'A' resolves to C:\\A, which does not exist\n"),
    Refused("RemoveAnEntryOfTheRedirectingFile", Redirecting, {"--config", Local, "remove", "mine"}, 1,
            Local + ": #0 'Mine' is kept in this file, before its redirection, and dirvane saves edits only into " +
                Shared + ", so change it in this file" + ReadOnly),
    Refused("MarkAnEntryOfTheRedirectingFile", Redirecting, {"--config", Local, "mark", "mine"}, 1,
            Local + ": #0 'Mine' is kept in this file, before its redirection, and the quick-switch mark is kept in " +
                Shared + ", whose entries alone every teammate sees, so only an entry of that file can be marked" +
                ReadOnly),
    Refused("MarkASharedEntryAfterEntriesOfTheRedirectingFile", Redirecting, {"--config", Local, "mark", "a"}, 1,
            Local + ": holds entries before its redirection, and the quick-switch mark kept in " + Shared +
                " counts them, so on a teammate's machine it would mark another entry; mark it in the panel, which "
                "moves them into that file, or from a settings file that only redirects" +
                ReadOnly),

    // What a failed save says; folders and devices in a file's place.
    Refused("AddInAMissingFolder", {}, {"--config", "<dir>\\Missing\\Dirvane.cfg", "add", "X", "C:\\X"}, 1,
            "<dir>\\Missing\\Dirvane.cfg: the settings file cannot be saved (its folder does not exist); nothing was "
            "written"),
    Refused("ListAFolder", {{"Folder.cfg", std::nullopt}}, {"--config", "<dir>\\Folder.cfg", "list"}, 1,
            "<dir>\\Folder.cfg: is a folder, not a settings file"),
    Refused("AddToAFolderInTheSettingsDirectory", {{"Dirvane.cfg", std::nullopt}},
            {"--settings-dir", "<dir>", "add", "X", "Y"}, 1, Local + ": is a folder, not a settings file" + ReadOnly),
    Refused("ListTheNulDevice", {}, {"--config", "NUL", "list"}, 1, "NUL: is a device, not a settings file"),
    Refused("AddToTheConsole", {}, {"--config", "CON", "add", "X", "Y"}, 1,
            "CON: is a device, not a settings file" + ReadOnly),
    Refused("AddToADeviceNameWithAnExtension", {}, {"--config", "<dir>\\nul.cfg", "add", "X", "Y"}, 1,
            "<dir>\\nul.cfg: is a device, not a settings file" + ReadOnly),
    Refused("ListANamedPipe", {}, {"--config", "\\\\.\\pipe\\dirvane", "list"}, 1,
            "\\\\.\\pipe\\dirvane: is a device, not a settings file"),
    Refused("ListTheFirstSerialPortInTheDeviceSpace", {}, {"--config", "\\\\.\\COM1", "list"}, 1,
            "\\\\.\\COM1: is a device, not a settings file"),
    Refused("AddToADeviceNameOnADriveInTheDeviceSpace", {}, {"--config", "\\\\.\\<dir>\\con.cfg", "add", "X", "Y"}, 1,
            "\\\\.\\<dir>\\con.cfg: is a device, not a settings file" + ReadOnly),
    // A drive in the device space or the long form names a file on it.
    Printed("ResolveInAFileOnADriveInTheDeviceSpace", {{"Dirvane.cfg", SettingsHeader + EntryBlock("A", 0, "<dir>")}},
            {"--config", "\\\\.\\" + Local, "resolve", "a"}, 0, "<dir>\n"),
    Edited("AddToAFileInTheLongForm", {{"Dirvane.cfg", SettingsHeader + EntryA}},
           {"--config", "\\\\?\\" + Local, "add", "B", "C:\\B"}, "\\\\?\\" + Local + ": added #1 'B'\n",
           {{"Dirvane.cfg", SettingsHeader + EntryA + EntryB}}),
    // The settings file itself, spelled another way, is one file.
    Refused("RedirectionToItselfSpelledAnotherWay",
            {{"Dirvane.cfg", SettingsHeader + EntryA + "RemotePath <dir>/./DIRVANE.CFG\r\nUseRemotePath\r\n"}},
            {"--config", Local, "add", "X", "C:\\X"}, 1,
            "<dir>/./DIRVANE.CFG: the settings files redirect to each other in a loop" + ReadOnly),
    Refused("RedirectionToADevice", {{"Dirvane.cfg", SettingsHeader + "RemotePath <dir>\\NUL\r\nUseRemotePath\r\n"}},
            {"--config", Local, "list"}, 1, "<dir>\\NUL: is a device, not a settings file"),

    // A mark outside the catalogue marks no entry an edit adds or moves.
    Edited("AddWithAMarkPastTheEnd", {{"Dirvane.cfg", SettingsHeader + "SkiptoEntry 1\r\n" + EntryA}},
           {"--config", Local, "add", "B", "C:\\B"}, Local + ": added #1 'B'\n",
           {{"Dirvane.cfg", SettingsHeader + "SkiptoEntry -1\r\n" + EntryA + EntryB}}),
    Edited("AddWithAMarkFarPastTheEnd", {{"Dirvane.cfg", SettingsHeader + "SkiptoEntry 7\r\n" + EntryA}},
           {"--config", Local, "add-env", "B", "B_DIR"}, Local + ": added #1 'B'\n",
           {{"Dirvane.cfg", SettingsHeader + "SkiptoEntry -1\r\n" + EntryA + EntryBlock("B", 1, nullptr, "B_DIR")}}),
    Edited("RemoveWithAMarkPastTheEnd", {{"Dirvane.cfg", SettingsHeader + "SkiptoEntry 2\r\n" + EntryA + EntryB}},
           {"--config", Local, "remove", "#0"}, Local + ": removed #0 'A'\n",
           {{"Dirvane.cfg", SettingsHeader + "SkiptoEntry -1\r\n" + EntryB}}),
    Edited("AddWithTheRedirectingFilesMarkPastTheEnd",
           {{"Dirvane.cfg", LocalMarkingPastTheEnd}, {"Team.cfg", SettingsHeader + EntryA}},
           {"--config", Local, "add", "B", "C:\\B"}, Shared + ": added #2 'B'\n",
           {{"Dirvane.cfg", LocalMarkingPastTheEnd}, {"Team.cfg", SettingsHeader + "SkiptoEntry -1\r\n" + EntryA + EntryB}}),
};

INSTANTIATE_TEST_SUITE_P(Cases, HostileInput, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<HostileCase> &info) { return std::string(info.param.Why); });


// Links and folders where dirvane's files go: a lock file that is a
// symbolic link (to another file, to the settings file itself, to nothing)
// or a folder, and a settings file that is a link to nothing or one of a
// loop.  Nothing is followed, deleted or replaced: each case checks the
// status, the one line on standard error, every file byte for byte and that
// each link is still a link.  Links and pipes are made with the system's own
// ln and mkfifo, as a user makes them on a file server under Wine.
struct Link {
    std::string Name;
    std::string Target; // a name in the same folder
};

struct LinkCase {
    const char *Why;
    std::vector<std::pair<std::string, std::string>> Files; // name and bytes, before and after
    std::vector<std::string> Folders;
    std::vector<Link> Links;
    std::vector<std::string> Arguments;
    std::string Err; // the one line after "dirvane: "
};


class HostileLinks : public ::testing::TestWithParam<LinkCase> {};

TEST_P(HostileLinks, AreRefusedAtOnceAndLeftAsTheyWere)
{
    const LinkCase &c = GetParam();
    const ScratchDir dir;
    for (const auto &[name, bytes] : c.Files)
        ASSERT_TRUE(dir.Write(name, bytes));
    for (const std::string &folder : c.Folders)
        dir.MakeDir(folder);
    for (const Link &link : c.Links)
        ASSERT_TRUE(MakeSymbolicLink(dir.Inside(link.Name), dir.Inside(link.Target))) << link.Name;
    std::vector<std::string> arguments;
    for (const std::string &argument : c.Arguments)
        arguments.push_back(Filled(argument, dir));

    const DirvaneRun run = RunDirvane(arguments, dir.Path());
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Out, "");
    EXPECT_EQ(run.Err, "dirvane: " + Filled(c.Err, dir) + "\n");
    for (const auto &[name, bytes] : c.Files)
        EXPECT_EQ(dir.Read(name), bytes) << name;
    for (const std::string &folder : c.Folders)
        EXPECT_TRUE(dir.Read(folder) == std::nullopt) << folder << " is still a folder";
    // A link still leads to its target: what the target holds next is what
    // the link reads (a link to nothing gets its target made here).
    for (const Link &link : c.Links) {
        bool inLoop = false;
        for (const Link &other : c.Links)
            inLoop = inLoop || other.Name == link.Target;
        if (inLoop)
            continue;
        ASSERT_TRUE(dir.Write(link.Target, "still linked"));
        EXPECT_EQ(dir.Read(link.Name), "still linked") << link.Name << " is no longer a link";
    }
}

const std::string JobCatalogue = SettingsHeader + EntryBlock("A", 0, "C:\\A");
const std::string LockLink = Local + ": the settings file cannot be saved (its lock file " + Local +
                             ".lock is a symbolic link, which Dirvane never follows); it is as it was";

const std::vector<LinkCase> LinkCases = {
    {"LockLinkedToAnotherFile",
     {{"Dirvane.cfg", JobCatalogue}, {"Other.txt", "someone's notes"}},
     {},
     {{"Dirvane.cfg.lock", "Other.txt"}},
     {"--config", Local, "add", "B", "C:\\B"},
     LockLink},
    {"LockLinkedToTheSettingsFile",
     {{"Dirvane.cfg", JobCatalogue}},
     {},
     {{"Dirvane.cfg.lock", "Dirvane.cfg"}},
     {"--config", Local, "remove", "A"},
     LockLink},
    {"LockLinkedToNothing",
     {{"Dirvane.cfg", JobCatalogue}},
     {},
     {{"Dirvane.cfg.lock", "Missing.txt"}},
     {"--config", Local, "mark", "A"},
     LockLink},
    {"LockIsAFolder",
     {{"Dirvane.cfg", JobCatalogue}},
     {"Dirvane.cfg.lock"},
     {},
     {"--config", Local, "add", "B", "C:\\B"},
     Local + ": the settings file cannot be saved (its lock file " + Local + ".lock is a folder); it is as it was"},
    {"SettingsFileLinkedToNothing",
     {},
     {},
     {{"Dirvane.cfg", "Missing.cfg"}},
     {"--config", Local, "add", "B", "C:\\B"},
     Local + ": the settings file cannot be saved (it is a symbolic link to a file that does not exist); nothing was "
             "written"},
    {"SettingsFileInALoopOfLinks",
     {},
     {},
     {{"Dirvane.cfg", "Loop.cfg"}, {"Loop.cfg", "Dirvane.cfg"}},
     {"--config", Local, "add", "B", "C:\\B"},
     Local + ": the settings file cannot be saved (it is a symbolic link of a loop of links); nothing was written"},
};

INSTANTIATE_TEST_SUITE_P(Links, HostileLinks, ::testing::ValuesIn(LinkCases),
                         [](const ::testing::TestParamInfo<LinkCase> &info) { return std::string(info.param.Why); });

// A named pipe in the lock's place is no lock: opening one could wait for a
// writer that never comes.  Refused at once; the pipe and the file stay.
TEST(HostilePipes, InTheLocksPlaceAreRefusedAtOnce)
{
    const ScratchDir dir;
    ASSERT_TRUE(dir.Write("Dirvane.cfg", JobCatalogue));
    ASSERT_TRUE(MakeNamedPipe(dir.Inside("Dirvane.cfg.lock")));
    const DirvaneRun run = RunDirvane({"--config", dir.Inside("Dirvane.cfg"), "add", "B", "C:\\B"}, dir.Path());
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.Err, "dirvane: " + Filled(Local + ": the settings file cannot be saved (its lock file " + Local +
                                                ".lock is a device or a pipe, not a file); it is as it was\n",
                                            dir));
    EXPECT_EQ(dir.Read("Dirvane.cfg"), JobCatalogue);
}

} // namespace
