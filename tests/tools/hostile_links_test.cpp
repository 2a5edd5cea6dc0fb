// dirvane against links and folders where its files go: a lock file that is
// a symbolic link (to another file, to the settings file itself, to
// nothing) or a folder, and a settings file that is a link to nothing or one
// of a loop.  Nothing is followed, deleted or replaced: each case checks the
// status, the one line on standard error, every file byte for byte and that
// each link is still a link.  Links are made with the system's own ln, as a
// user makes them on a file server under Wine.
#include "dirvane_run.h"

#include "support/scratch_dir.h"
#include "support/settings_bytes.h"
#include "support/unix_links.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

struct Link {
    std::string Name;
    std::string Target; // a name in the same folder
};

// "<dir>" stands for the folder's path in the texts of a case.
struct LinkCase {
    const char *Why;
    std::vector<std::pair<std::string, std::string>> Files; // name and bytes, before and after
    std::vector<std::string> Folders;
    std::vector<Link> Links;
    std::vector<std::string> Arguments;
    std::string Err; // the one line after "dirvane: "
};

std::string Filled(std::string text, const ScratchDir &dir)
{
    for (std::size_t at; (at = text.find("<dir>")) != std::string::npos;)
        text.replace(at, 5, dir.Path());
    return text;
}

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

const std::string Local = "<dir>\\Dirvane.cfg";
const std::string Catalogue = SettingsHeader + EntryBlock("A", 0, "C:\\A");
const std::string LockLink = Local + ": the settings file cannot be saved (its lock file " + Local +
                             ".lock is a symbolic link, which Dirvane never follows); it is as it was";

const std::vector<LinkCase> Cases = {
    {"LockLinkedToAnotherFile",
     {{"Dirvane.cfg", Catalogue}, {"Other.txt", "someone's notes"}},
     {},
     {{"Dirvane.cfg.lock", "Other.txt"}},
     {"--config", Local, "add", "B", "C:\\B"},
     LockLink},
    {"LockLinkedToTheSettingsFile",
     {{"Dirvane.cfg", Catalogue}},
     {},
     {{"Dirvane.cfg.lock", "Dirvane.cfg"}},
     {"--config", Local, "remove", "A"},
     LockLink},
    {"LockLinkedToNothing",
     {{"Dirvane.cfg", Catalogue}},
     {},
     {{"Dirvane.cfg.lock", "Missing.txt"}},
     {"--config", Local, "mark", "A"},
     LockLink},
    {"LockIsAFolder",
     {{"Dirvane.cfg", Catalogue}},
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

INSTANTIATE_TEST_SUITE_P(Cases, HostileLinks, ::testing::ValuesIn(Cases),
                         [](const ::testing::TestParamInfo<LinkCase> &info) { return std::string(info.param.Why); });

} // namespace
