// Loads the built Dirvane.p as Layout does and runs its servers against a
// host whose tables are declared in host_records.h, apart from the plug-in's
// own declarations: a layout mismatch on either side shows here.
#include "recording_host.h"
#include "support/built_module.h"
#include "support/scratch_dir.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <windows.h>

namespace {

using ::testing::Contains;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::StartsWith;

// Compared with serverName in the module's server table, so both names must match what the module
// exports exactly.
constexpr const char *Manager = "KX-V_Dirvane";
constexpr const char *QuickSwitch = "KX-V_Skipto";

// What the host must have recorded for one control. Label and type are both needed, since several
// controls have an empty label.
struct ExpectedControl {
    const char *typeName;
    int descriptorType;
    const char *label;
};

// The main panel's controls in the order the module adds them.
constexpr ExpectedControl MainPanelControls[] = {
    {"InfoControl", layout::StringDescriptor, "Current Content"},
    {"InfoControl", layout::StringDescriptor, ""},
    {"ButtonControl", layout::AreaDescriptor, "Select"},
    {"MultiListBoxControl", layout::MultiListDescriptorType, "Available Content Dirs"},
    {"ButtonControl", layout::AreaDescriptor, "Add"},
    {"ButtonControl", layout::AreaDescriptor, "Add Current"},
    {"ButtonControl", layout::AreaDescriptor, "Duplicate"},
    {"ButtonControl", layout::AreaDescriptor, "Remove"},
    {"ButtonControl", layout::AreaDescriptor, "Create"},
    {"ButtonControl", layout::AreaDescriptor, "Shift Up"},
    {"ButtonControl", layout::AreaDescriptor, "Shift Down"},
    {"BoolButtonControl", layout::BooleanDescriptor, "Modify Dirs"},
    {"ButtonControl", layout::AreaDescriptor, "About"},
    {"EditControl", layout::StringDescriptor, "Comment"},
    {"BoolControl", layout::BooleanDescriptor, "Mark as Skipto's path"},
    {"DirControl", layout::StringDescriptor, ""},
    {"ButtonControl", layout::AreaDescriptor, "Test Path"},
    {"PopupControl", layout::ChoiceDescriptor, ""},
    {"EditControl", layout::StringDescriptor, ""},
    {"CustomPopupControl", layout::PopupDescriptor, ""},
    {"PopupControl", layout::ChoiceDescriptor, "Config From"},
    {"LoadControl", layout::StringDescriptor, "Shared Config Path"},
    {"ButtonControl", layout::AreaDescriptor, "Reload"},
    {"CanvasControl", layout::AreaDescriptor, ""},
    {"ButtonControl", layout::AreaDescriptor, "Set Content Directory"},
};
// A zero-based index into MainPanelControls; it has to move when a control is added before it.
constexpr std::size_t ContentPathInfo = 1; // the unlabelled line beside "Current Content"

// The module loaded and started in a host of the era the test names; the
// host's settings and content directories are real, empty directories, so a
// test can put a settings file into the first.
class HostAbiTest : public ::testing::TestWithParam<HostEra> {
protected:
    void SetUp() override
    {
        host.era = GetParam();
        // Only the 2025 host gets its product word set here. The older era keeps the one
        // RecordingHost starts with.
        if (host.era == HostEra::Layout2025)
            host.productWord = layout::ProductWordOfYear(2025);
        host.settingsDirectory = scratch.MakeDir("Settings");
        host.contentDirectory = scratch.MakeDir("Content");

        descriptor = module_.Export<layout::ModuleDescriptor>();
        // A fatal failure here skips the test body but not TearDown, which is why TearDown checks
        // the descriptor again.
        ASSERT_NE(descriptor, nullptr) << "cannot load " << module_.Path() << " or find its descriptor";
        // Whatever startup returns is handed back unchanged to each activation and to shutdown.
        serverData_ = descriptor->startup();
    }

    void TearDown() override
    {
        if (descriptor)
            descriptor->shutdown(serverData_);
    }

    // A settings file in the host's settings directory, after the format's first lines.
    void WriteSettings(const std::string &body) const
    {
        // Binary mode keeps the CR LF pairs as they are given. The stream is a temporary, closed
        // at the end of the statement, so the file is complete before a server is activated. It
        // must be written before Activate, as the tests do.
        std::ofstream(std::filesystem::path(host.settingsDirectory) / "Dirvane.cfg", std::ios::binary)
            << SettingsHeader << body;
    }

    // Runs a server as Layout runs a generic command.
    int Activate(std::string_view server, std::optional<int> chosenVersion = std::nullopt)
    {
        // Without a chosen version the era decides, so a test gets the number its host would pass.
        // The version test passes its own.
        const int version = chosenVersion.value_or(
            GetParam() == HostEra::Layout2025 ? layout::GenericCommandVersion2020 : layout::GenericCommandVersion);
        // The table has no count; an entry with a null className ends it.
        for (const layout::ServerEntry *entry = descriptor->servers; entry->className; ++entry)
            if (server == entry->serverName)
                return entry->activate(version, RecordingHost::Lookup, host.GenericCommand(), serverData_);
        // The failure is recorded here, so a misspelt server name fails the test whatever the
        // caller does with the -1.
        ADD_FAILURE() << "the module has no server " << server;
        return -1;
    }

    // Activates a master as Layout does, with the era's master version.
    int ActivateMaster(std::string_view server, layout::MasterHandlerRecord &record)
    {
        // Masters have version numbers of their own, apart from those of generic commands. The
        // record takes the place of the generic command's local data.
        const int version = GetParam() == HostEra::Layout2025 ? layout::MasterVersion2020 : layout::MasterVersion;
        for (const layout::ServerEntry *entry = descriptor->servers; entry->className; ++entry)
            if (server == entry->serverName)
                return entry->activate(version, RecordingHost::Lookup, &record, serverData_);
        ADD_FAILURE() << "the module has no server " << server;
        return -1;
    }

    // The host's settings and content directories, and directories beside them.
    ScratchDir scratch;
    // Both the host the module talks to and the record of what it did: tests set its fields before
    // activating a server and read its lists afterwards.
    RecordingHost host;
    const layout::ModuleDescriptor *descriptor = nullptr;

private:
    // Declared after the host and the scratch directories, so it is destroyed before them.
    // TearDown runs earlier still, so shutdown is called while the module object exists.
    BuiltModule module_;
    void *serverData_ = nullptr;
};

TEST_P(HostAbiTest, DescriptorOffersTheGenericCommandsAndTheMaster)
{
    EXPECT_EQ(descriptor->syncWord, layout::ModuleSyncWord);
    EXPECT_EQ(descriptor->interfaceVersion, layout::ModuleInterfaceVersion);
    EXPECT_EQ(descriptor->machineWord, layout::WindowsMachineWord);
    std::vector<std::string> servers;
    for (const layout::ServerEntry *entry = descriptor->servers; entry->className; ++entry) {
        servers.push_back(std::string(entry->className) + " " + entry->serverName);
        EXPECT_NE(entry->activate, nullptr) << entry->serverName;
    }
    // ElementsAre compares the order too, so a server added or moved in the table needs a change
    // here.
    EXPECT_THAT(servers, ElementsAre("LayoutGeneric KX-V_Dirvane", "LayoutGeneric KX-V_Skipto",
                                     "LayoutGeneric KX-V_SceneLoad", "MasterHandler KX-V_SceneWatch"));
}

TEST_P(HostAbiTest, ManagerBuildsItsPanelThroughThePanelServices)
{
    ASSERT_EQ(Activate(Manager), layout::ActivationOk);

    // The main panel is the first one created; the manager may create others, whose controls land
    // in the same list.
    ASSERT_FALSE(host.panels.empty());
    const HostPanel &panel = *host.panels.front();
    EXPECT_THAT(panel.title, StartsWith("Dirvane "));
    for (const auto &created : host.panels)
        EXPECT_EQ(created->reserved, nullptr) << created->title;

    std::vector<const HostControl *> mainControls;
    // Controls of all panels are recorded together, so the main panel's are picked out before they
    // are compared by position.
    for (const auto &control : host.controls)
        if (control->panel == &panel)
            mainControls.push_back(control.get());
    // Fatal, because the loop indexes the expected table by the number of controls found.
    ASSERT_EQ(mainControls.size(), std::size(MainPanelControls));
    for (std::size_t i = 0; i < mainControls.size(); ++i) {
        const HostControl &control = *mainControls[i];
        const ExpectedControl &expected = MainPanelControls[i];
        SCOPED_TRACE("control #" + std::to_string(i + 1));
        EXPECT_EQ(control.panel, &panel);
        EXPECT_EQ(control.typeName, expected.typeName);
        EXPECT_EQ(control.descriptorType, expected.descriptorType);
        EXPECT_EQ(control.label, expected.label);
    }
    // File and directory requesters, on either panel, need the lookup
    // function before their controls exist.
    for (const auto &control : host.controls) {
        if (control->typeName == "DirControl" || control->typeName == "LoadControl" ||
            control->typeName == "SaveButtonControl") {
            // The value was recorded when the control was added, so setting the lookup function
            // afterwards would not pass.
            EXPECT_EQ(control->globalFunAtAdd, &RecordingHost::Lookup) << control->typeName << " " << control->label;
        }
    }
    // With no settings file, the line still shows the directory the host reports as current.
    EXPECT_EQ(mainControls[ContentPathInfo]->text, host.contentDirectory);
}

TEST_P(HostAbiTest, ManagerOpensItsPanelModallyAndTearsItDown)
{
    ASSERT_EQ(Activate(Manager), layout::ActivationOk);

    // Exactly one opening, of the first panel and in blocking mode: the activation returns only
    // after the panel has closed.
    ASSERT_EQ(host.openings.size(), 1u);
    const PanelOpening &opening = host.openings.front();
    EXPECT_EQ(opening.panel, host.panels.front().get());
    EXPECT_EQ(opening.flags, layout::OpenBlocking);
    ASSERT_TRUE(opening.list.has_value());
    // No settings file was written, so the list has its headers and no rows. It was read while the
    // panel was open, as the panel is destroyed by now.
    EXPECT_EQ(opening.list->rows, 0);
    EXPECT_THAT(opening.list->headers, ElementsAre("SKP", "Comment", "From", "At", "Exists"));
    EXPECT_THAT(opening.list->cells, IsEmpty());
    EXPECT_TRUE(opening.panel->destroyed);
    // Each also holds for an empty list: errors are tolerated here, but no other kind of message.
    EXPECT_THAT(host.messages, Each(StartsWith("error: ")));
}

TEST_P(HostAbiTest, ManagerReportsARefusedPanelThroughTheErrorEntry)
{
    host.refusePanels = true;

    // Activation still counts as successful; the user learns of the refusal from the message, not
    // from the return value.
    EXPECT_EQ(Activate(Manager), layout::ActivationOk);

    EXPECT_THAT(host.messages, ElementsAre("error: Error creating main panel, aborting"));
    // The host records the refused attempt as a panel too. Nothing may be done with it afterwards,
    // which the empty lists below check.
    ASSERT_EQ(host.panels.size(), 1u);
    EXPECT_EQ(host.panels.front()->reserved, nullptr);
    EXPECT_THAT(host.controls, IsEmpty());
    EXPECT_THAT(host.attributeCalls, IsEmpty());
    EXPECT_THAT(host.openings, IsEmpty());
    EXPECT_THAT(host.evaluatedCommands, IsEmpty());
    EXPECT_THAT(host.otherCalls, IsEmpty());
}

TEST_P(HostAbiTest, QuickSwitchWithAnEmptyCatalogueRunsNoCommand)
{
    EXPECT_EQ(Activate(QuickSwitch), layout::ActivationOk);

    EXPECT_THAT(host.evaluatedCommands, IsEmpty());
    // An empty catalogue is passed over in silence, unlike a catalogue with entries but no mark,
    // which gives an error.
    EXPECT_THAT(host.messages, IsEmpty());
    EXPECT_THAT(host.openings, IsEmpty());
}

TEST_P(HostAbiTest, ManagerShowsTheStoredCatalogueAndSwitchesToTheSelectionOnClose)
{
    const std::string other = scratch.MakeDir("Other Job");
    // SkiptoEntry counts from zero, so 1 marks "Other", the second entry. The current directory is
    // the first entry, which keeps the mark and the selection apart.
    WriteSettings("SkiptoEntry 1\r\n" + EntryBlock("Current", 0, host.contentDirectory.c_str()) +
                  EntryBlock("Other", 0, other.c_str()));

    ASSERT_EQ(Activate(Manager), layout::ActivationOk);

    ASSERT_EQ(host.openings.size(), 1u);
    const std::optional<ListReading> &list = host.openings.front().list;
    ASSERT_TRUE(list.has_value());
    EXPECT_EQ(list->rows, 2);
    ASSERT_EQ(list->cells.size(), 2u);
    // The first column shows the mark and the last whether the directory exists. Both do, because
    // one was made by SetUp and the other above.
    EXPECT_THAT(list->cells[0], ElementsAre("", "Current", "Dir", host.contentDirectory, "Yes"));
    EXPECT_THAT(list->cells[1], ElementsAre("Yes", "Other", "Dir", other, "Yes"));
    // The entry for Layout's directory was selected when the panel was built.
    EXPECT_THAT(host.evaluatedCommands, ElementsAre("ContentDirectory " + host.contentDirectory));
}

TEST_P(HostAbiTest, QuickSwitchSwitchesToTheMarkedEntry)
{
    const std::string marked = scratch.MakeDir("Marked");
    // The marked entry is not the current directory, so a switch to the wrong entry would show in
    // the command.
    WriteSettings("SkiptoEntry 1\r\n" + EntryBlock("Current", 0, host.contentDirectory.c_str()) +
                  EntryBlock("Marked", 0, marked.c_str()));

    EXPECT_EQ(Activate(QuickSwitch), layout::ActivationOk);

    EXPECT_THAT(host.evaluatedCommands, ElementsAre("ContentDirectory " + marked));
    EXPECT_THAT(host.messages, IsEmpty());
    EXPECT_THAT(host.openings, IsEmpty());
}

TEST_P(HostAbiTest, QuickSwitchWithoutAMarkSaysSoThroughTheErrorEntry)
{
    // No SkiptoEntry line is written: the catalogue has an entry but no mark, and the quick switch
    // must not fall back to that entry.
    WriteSettings(EntryBlock("Current", 0, host.contentDirectory.c_str()));

    EXPECT_EQ(Activate(QuickSwitch), layout::ActivationOk);

    EXPECT_THAT(host.messages,
                ElementsAre("error: Dirvane Error:  You must first select an content dir to switch to."));
    EXPECT_THAT(host.evaluatedCommands, IsEmpty());
}

TEST_P(HostAbiTest, BothServersServeVersionsTwoToSevenAndRefuseOthers)
{
    for (const char *server : {Manager, QuickSwitch}) {
        // The numbers just outside the range on both sides, and 0.
        for (int version : {0, 1, 8}) {
            SCOPED_TRACE(std::string(server) + " version " + std::to_string(version));
            EXPECT_EQ(Activate(server, version), layout::ActivationBadVersion);
        }
    }
    // A refused version must be turned away before any service is asked for. This has to be
    // checked before the loop below, whose activations do look services up.
    EXPECT_THAT(host.lookups, IsEmpty());
    for (int version = 2; version <= 7; ++version)
        EXPECT_EQ(Activate(QuickSwitch, version), layout::ActivationOk) << "version " << version;
}

// Each service is asked for by its newest name first; the host of each era
// answers only its own.
TEST_P(HostAbiTest, AsksForEachServiceByItsNewestNameFirst)
{
    ASSERT_EQ(Activate(QuickSwitch), layout::ActivationOk);
    // The newer host answers the first name asked, so each service appears once. The older one
    // makes the module step down, for instance from "Info Messages 4" through 3 to 2, and the
    // order within each run is part of the check.
    if (GetParam() == HostEra::Layout2025) {
        EXPECT_THAT(host.lookups, ElementsAre("Info Messages 4", "Directory Info 2", "LWPanelServices 3",
                                              "Product Info"));
    } else {
        EXPECT_THAT(host.lookups,
                    ElementsAre("Info Messages 4", "Info Messages 3", "Info Messages 2", "Directory Info 2",
                                "Directory Info", "LWPanelServices 3", "LWPanelServices 2", "LWPanelServices",
                                "Product Info"));
    }
    // These entries are absent from the older tables, so a call to one would read past the end of
    // a table in an older host.
    for (const char *appended : {"askName", "destroyControl", "setParent", "getRaster", "commandArguments",
                                 "parsedArguments"})
        EXPECT_THAT(host.otherCalls, Not(Contains(appended))) << "only the oldest tables' entries are used";
}

// A catalogue whose names and directories hold letters outside ASCII: a
// host of 2020 or later gets them as UTF-8, byte for byte; an older host,
// whose code page cannot carry the CJK characters, gets no command and a
// message that names them.
TEST_P(HostAbiTest, UnicodePathsReachAUtf8HostExactlyAndAreRefusedToACodePageHost)
{
    const std::string name = "J\xC3\xB6" "bs \xE6\x97\xA5\xE6\x9C\xAC";
    // Built from a u8string because a path made from a plain string is read in the system's narrow
    // encoding on Windows, which would garble the name.
    const std::filesystem::path directory = std::filesystem::path(host.contentDirectory).parent_path() /
                                            std::filesystem::path(std::u8string(name.begin(), name.end()));
    std::filesystem::create_directories(directory);
    const std::u8string wide = directory.u8string();
    // Copies the UTF-8 bytes unchanged into a plain string, the type that the settings file and
    // the host's records use.
    const std::string path(wide.begin(), wide.end());
    WriteSettings("SkiptoEntry 0\r\n" + EntryBlock(name.c_str(), 0, path.c_str()));

    EXPECT_EQ(Activate(QuickSwitch), layout::ActivationOk);

    if (GetParam() == HostEra::Layout2025) {
        EXPECT_THAT(host.evaluatedCommands, ElementsAre("ContentDirectory " + path));
        EXPECT_THAT(host.messages, IsEmpty());
        // The host carried out the command, so its directory must now equal the path byte for
        // byte.
        EXPECT_EQ(host.contentDirectory, path);
    } else {
        EXPECT_THAT(host.evaluatedCommands, IsEmpty());
        // Fatal, since the checks below read the first message.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_THAT(host.messages[0], StartsWith("error: Dirvane Error:  This Layout cannot take a path with these "
                                                 "characters: | "));
        // The message ends with the two CJK characters written as their code points, which any
        // code page can show.
        EXPECT_THAT(host.messages[0], ::testing::EndsWith("<U+65E5><U+672C>"));
    }
}

// The scene watch fills the master record as a Layout master that hears
// notifications and is kept out of saved scenes; after a load of a scene
// another entry holds, its question and commands go through the host, and
// its own reload is not asked about again.  The record's bytes past its
// end stay as the host left them.
TEST_P(HostAbiTest, SceneWatchIsALayoutMasterThatAsksAfterALoad)
{
    const std::string ship = scratch.MakeDir("Ship");
    const std::string scene = ship + "\\Scenes\\010.lws";
    WriteSettings(EntryBlock("Ship", 0, ship.c_str()));
    layout::InstanceFunctions instanceFunctions{};
    layout::ItemFunctions itemFunctions{};
    // The guard bytes lie directly behind the record, so a module that takes the record to be
    // longer than it is writes into them.
    struct {
        layout::MasterHandlerRecord record;
        unsigned char past[64];
    } master{};
    // A nonzero pattern, so that even zeros written past the end would show.
    std::fill(std::begin(master.past), std::end(master.past), 0xA5);
    // The record only points to these two tables, and the module fills them during activation, so
    // they must be attached first and live as long as the instance.
    master.record.inst = &instanceFunctions;
    master.record.item = &itemFunctions;

    ASSERT_EQ(ActivateMaster("KX-V_SceneWatch", master.record), layout::ActivationOk);
    EXPECT_THAT(master.past, Each(0xA5));
    EXPECT_EQ(master.record.type, layout::LayoutMasterType);
    ASSERT_NE(master.record.event, nullptr);
    ASSERT_NE(master.record.flags, nullptr);
    ASSERT_NE(instanceFunctions.create, nullptr);
    ASSERT_NE(instanceFunctions.destroy, nullptr);
    // The other instance functions are filled in; save alone must stay null.
    EXPECT_EQ(instanceFunctions.save, nullptr);
    // Starts as null, so the message after a failed create can tell whether a reason was given.
    const char *error = nullptr;
    // The priv value comes from the table the module has just filled, and create gets it back as
    // it is.
    void *instance = instanceFunctions.create(instanceFunctions.priv, nullptr, &error);
    ASSERT_NE(instance, nullptr) << (error ? error : "");
    EXPECT_EQ(master.record.flags(instance), layout::LayoutMasterFlag | layout::NotificationsFlag);

    // The answer to the okCancel question, set before the event because the question is asked
    // during that call.
    host.questionAnswer = 1;
    // A modifiable copy, as the access record is given a plain char pointer. It must outlive both
    // event calls.
    std::string loaded = scene;
    const layout::MasterAccessRecord access = host.Access(layout::SceneLoadComplete, loaded.data());
    EXPECT_EQ(master.record.event(instance, &access), 0.0);
    EXPECT_THAT(host.messages, ElementsAre("okCancel: Dirvane | This scene belongs to the content dir \"Ship\". "
                                           "Switch to it and load the scene again? | " + scene));
    // The order matters: the content directory is switched first, so the scene is loaded again
    // with its own directory in force.
    EXPECT_THAT(host.evaluatedCommands, ElementsAre("ContentDirectory " + ship, "LoadScene " + scene));
    // Layout then loads the scene again: the watch's own reload.
    master.record.event(instance, &access);
    // The same event came a second time, and the totals are still one question and two commands.
    // Without this the switch would ask again after each of its own reloads.
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.evaluatedCommands.size(), 2u);
    // Instances go before TearDown shuts the module down.
    instanceFunctions.destroy(instance);
}

// Runs each HostAbiTest once per era. The names are spelt out so that a failure says which host it
// happened in.
INSTANTIATE_TEST_SUITE_P(Eras, HostAbiTest, ::testing::Values(HostEra::Layout96, HostEra::Layout2025),
                         [](const ::testing::TestParamInfo<HostEra> &info) {
                             return info.param == HostEra::Layout2025 ? std::string("Layout2025")
                                                                      : std::string("Layout96");
                         });

} // namespace
