// Loads the built Dirvane.p the way Layout does and checks what it offers.
#include "layout/host_interface.h"
#include "support/built_module.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>
#include <windows.h>

namespace {

// Loads the module anew for each test and finds its descriptor. If either fails, the assertion in
// SetUp keeps the test body from running, so the tests can use the descriptor without checking it.
struct LoadedModule : ::testing::Test {
    BuiltModule module;
    const ModuleDescriptor *descriptor = nullptr;

    void SetUp() override
    {
        descriptor = module.Export<ModuleDescriptor>();
        ASSERT_NE(descriptor, nullptr) << "cannot load " << module.Path() << " or find its descriptor";
    }

    // Walks the records up to the one with a null class name, which ends the list. An unknown name
    // gives null, so callers assert on the result before they use it.
    const ServerRecord *Server(const std::string &name) const
    {
        for (const ServerRecord *s = descriptor->servers; s->className; ++s)
            if (name == s->serverName)
                return s;
        return nullptr;
    }
};

// A host that offers only its message boxes and counts what it is asked.
struct MinimalHost {
    // The module gets Lookup and Error as plain function pointers with no place for an object, so
    // what they record is static. It outlives a single test, and each test clears what it is going
    // to check.
    static inline int lookups = 0;
    static inline std::vector<std::string> messages;

    static void Error(const char *line1, const char *line2)
    {
        // The second line may be null, and a string must not be built from null. With both lines
        // the result reads "first | second".
        messages.push_back(std::string(line1) + (line2 ? std::string(" | ") + line2 : ""));
    }
    static int OkCancel(const char *, const char *, const char *) { return 0; }
    static MessageServices Table()
    {
        MessageServices table{};
        table.error = Error;
        table.okCancel = OkCancel;
        return table;
    }
    // Lookup hands out this table's address, so it must outlive every activation.
    static inline const MessageServices messageTable = Table();

    static void *Lookup(const char *name, int)
    {
        ++lookups;
        // Every other name gets null, which leaves the module able to report a problem but without
        // the rest of its services.
        return std::string(name) == HOST_MESSAGES_GLOBAL ? const_cast<MessageServices *>(&messageTable) : nullptr;
    }
};

// Reads the export table straight from the loaded image. The module handle is the address the
// image is mapped at, and the offsets in its headers count from there, so adding them to the base
// gives usable pointers.
TEST_F(LoadedModule, ExportsOnlyTheDescriptor)
{
    auto base = reinterpret_cast<const unsigned char *>(module.Handle());
    auto dos = reinterpret_cast<const IMAGE_DOS_HEADER *>(base);
    auto nt = reinterpret_cast<const IMAGE_NT_HEADERS *>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY &dir = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    auto exports = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY *>(base + dir.VirtualAddress);
    // Must stop the test on failure, because the first name is read next.
    ASSERT_EQ(exports->NumberOfNames, 1u);
    auto names = reinterpret_cast<const DWORD *>(base + exports->AddressOfNames);
    EXPECT_STREQ(reinterpret_cast<const char *>(base + names[0]), "_mod_descrip");
}

TEST_F(LoadedModule, DescribesItselfToLayout)
{
    EXPECT_EQ(descriptor->syncWord, 0x04121994u);
    EXPECT_EQ(descriptor->interfaceVersion, 3u);
    EXPECT_EQ(descriptor->machineWord, 0x300u);
    // What startup returns belongs to the module: the host passes it to each activation and
    // finally gives it back to shutdown.
    void *serverData = descriptor->startup();
    EXPECT_EQ(serverData, reinterpret_cast<void *>(4));
    descriptor->shutdown(serverData);
}

TEST_F(LoadedModule, OffersItsServersWithTheirNames)
{
    struct Expected {
        const char *className, *server, *userName, *buttonName; // a master has no button
    };
    const Expected expected[] = {
        {"LayoutGeneric", "KX-V_Dirvane", "KX-V  Dirvane", "Dirvane"},
        {"LayoutGeneric", "KX-V_Skipto", "KX-V  Skipto", "Skipto"},
        {"LayoutGeneric", "KX-V_SceneLoad", "KX-V  Load Scene in its Content Dir", "SceneLoad"},
        {"MasterHandler", "KX-V_SceneWatch", "KX-V  SceneWatch", nullptr},
    };
    const ServerRecord *record = descriptor->servers;
    for (const Expected &e : expected) {
        // Stops at a list that ends too early, before the null fields of its last record are read.
        ASSERT_NE(record->className, nullptr);
        EXPECT_STREQ(record->className, e.className);
        EXPECT_STREQ(record->serverName, e.server);
        EXPECT_NE(record->activate, nullptr);
        ASSERT_NE(record->tags, nullptr);
        EXPECT_STREQ(record->tags[0].text, e.userName);
        EXPECT_EQ(record->tags[0].tag, 0x409u);
        // The tag list ends with a null text and a zero tag. For a server with a button that is
        // the third tag, for the master the second, so the end moves on only when there is a
        // button name.
        const ServerTag *end = &record->tags[1];
        if (e.buttonName) {
            EXPECT_STREQ(record->tags[1].text, e.buttonName);
            EXPECT_EQ(record->tags[1].tag, 0x10409u);
            ++end;
        }
        EXPECT_EQ(end->text, nullptr);
        EXPECT_EQ(end->tag, 0u);
        ++record;
    }
    // The record after the four servers must be empty in all its fields; Server() relies on its
    // null class name to stop.
    EXPECT_EQ(record->className, nullptr);
    EXPECT_EQ(record->serverName, nullptr);
    EXPECT_EQ(record->activate, nullptr);
    EXPECT_EQ(record->tags, nullptr);
}

// Versions 2 (Layout 6 to 9.6), 6 (2015, 2018) and 7 (2020 on) share the
// fields Dirvane reads; anything outside 2 to 7 is refused.
TEST_F(LoadedModule, AcceptsInterfaceVersionsTwoToSeven)
{
    for (const char *name : {"KX-V_Dirvane", "KX-V_Skipto", "KX-V_SceneLoad"}) {
        const ServerRecord *server = Server(name);
        ASSERT_NE(server, nullptr);
        LayoutGeneric generic{};
        for (int version : {0, 1, 8}) {
            MinimalHost::lookups = 0;
            // A refused version gives 1, and the host must not have been asked for anything by
            // then.
            EXPECT_EQ(server->activate(version, MinimalHost::Lookup, &generic, descriptor->startup()), 1)
                << name << " version " << version;
            EXPECT_EQ(MinimalHost::lookups, 0) << "a wrong version looks nothing up";
        }
        for (int version : {2, 3, 6, 7}) {
            MinimalHost::messages.clear();
            // An accepted version gives 0 even though the services are missing. That failure shows
            // only as a message, exactly one for each activation.
            EXPECT_EQ(server->activate(version, MinimalHost::Lookup, &generic, descriptor->startup()), 0)
                << name << " version " << version;
            EXPECT_EQ(MinimalHost::messages,
                      std::vector<std::string>{"Dirvane Error:  Layout does not offer the services Dirvane needs"});
        }
    }
}

// The scene watch takes the master versions of Layout 6 to 2025, 4 and 5,
// and fills the record only then.
TEST_F(LoadedModule, TheSceneWatchTakesMasterVersionsFourAndFive)
{
    const ServerRecord *server = Server("KX-V_SceneWatch");
    ASSERT_NE(server, nullptr);
    for (int version : {1, 3, 6}) {
        InstanceFuncs instance{};
        // The type starts at -1 and the event at null, so a record the module left alone can be
        // told from one it filled.
        MasterHandler master{&instance, nullptr, -1, nullptr, nullptr};
        EXPECT_EQ(server->activate(version, MinimalHost::Lookup, &master, descriptor->startup()), 1) << version;
        EXPECT_EQ(master.type, -1) << version;
    }
    for (int version : {4, 5}) {
        InstanceFuncs instance{};
        MasterHandler master{&instance, nullptr, -1, nullptr, nullptr};
        // The same bare host is enough here: the scene watch activates and fills its record
        // although only the message boxes are on offer.
        EXPECT_EQ(server->activate(version, MinimalHost::Lookup, &master, descriptor->startup()), 0) << version;
        EXPECT_EQ(master.type, MASTER_TYPE_LAYOUT) << version;
        EXPECT_NE(master.event, nullptr) << version;
    }
}

} // namespace
