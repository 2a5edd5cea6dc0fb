/*
 * Supplies a plug-in module that lives in the test process, and the fixture code that attaches it
 * to a simulated host. Starting "Test_Server" makes activate fill the shared PluginSide from the
 * host's lookup and then call the body the test stored, so test code runs inside the activation.
 * The two master servers read their behaviour from a setup per letter and append what happens to a
 * shared log. This state sits at file scope because the host calls plain functions, so bodies and
 * setups must be in place before the start; TearDown clears them.
 */
#include "fake_plugin.h"

#include <cstdio>
#include <cstring>

namespace layoutsim_test {

namespace {

// Renewed by each activation, not by TearDown, so after a host ends its pointers are stale until
// the next activation.
PluginSide g_plugin;
ServerBody g_body;

// The first of the names (newest first) that the host answers, and that name.
void *lookupNewest(HostLookupFunc lookup, std::initializer_list<const char *> names, std::string &answered)
{
    // The list order is the preference: the first non-null answer ends the search. If none
    // answers, `answered` keeps what it held, which in activate is empty.
    for (const char *name : names)
        if (void *global = lookup(name, 0)) {
            answered = name;
            return global;
        }
    return nullptr;
}

int HOST_CALL activate(int version, HostLookupFunc lookup, void *local, void *)
{
    // Starting from a fresh value leaves null and an empty name for a global that does not answer,
    // instead of those of an earlier activation.
    g_plugin = PluginSide{};
    g_plugin.version = version;
    g_plugin.lookup = lookup;
    g_plugin.generic = static_cast<LayoutGeneric *>(local);
    g_plugin.panels = static_cast<PanelServices *>(lookupNewest(
        lookup, {HOST_PANELS_GLOBAL_2020, HOST_PANELS_GLOBAL_2015, HOST_PANELS_GLOBAL}, g_plugin.panelsName));
    g_plugin.messages = static_cast<const MessageServices *>(
        lookupNewest(lookup, {HOST_MESSAGES_GLOBAL_2018, HOST_MESSAGES_GLOBAL_2015, HOST_MESSAGES_GLOBAL},
                     g_plugin.messagesName));
    g_plugin.directory = reinterpret_cast<DirectoryInfoFunc>(
        lookupNewest(lookup, {HOST_DIRECTORY_GLOBAL_2020, HOST_DIRECTORY_GLOBAL}, g_plugin.directoryName));
    // The body runs last because it uses the services found above; without one the activation
    // returns 0.
    return g_body ? g_body(g_plugin) : 0;
}

// Index 0 is master A and index 1 is master B, as the template argument and as `master - 'A'`.
MasterSetup g_masterSetups[2];
std::vector<std::string> g_masterLog;

// An instance is its master's letter.
struct FakeInstance {
    char master;
};
// The host is handed pointers to these static objects, so destroyMaster has nothing to free and
// only logs.
FakeInstance g_instances[2] = {{'A'}, {'B'}};

void log(char master, const std::string &what)
{
    g_masterLog.push_back(std::string(1, master) + " " + what);
}

template <int Index>
MasterInstance HOST_CALL createMaster(void *priv, void *, HostError *error)
{
    EXPECT_EQ(priv, &g_instances[Index]);
    log(g_instances[Index].master, "create");
    const MasterSetup &setup = g_masterSetups[Index];
    // createError gives the host a reason along with the null instance; createNothing leaves
    // *error untouched, so the two failures look different to the host.
    if (setup.createError)
        *error = setup.createError;
    return setup.createError || setup.createNothing ? nullptr : &g_instances[Index];
}

void HOST_CALL destroyMaster(MasterInstance instance)
{
    log(static_cast<FakeInstance *>(instance)->master, "destroy");
}

double HOST_CALL masterEvent(MasterInstance instance, const MasterAccess *access)
{
    const char master = static_cast<FakeInstance *>(instance)->master;
    char code[16];
    std::snprintf(code, sizeof code, "0x%X", static_cast<unsigned>(access->eventCode));
    // Only codes in this inclusive range have their data read as text; for other codes the pointer
    // is not touched.
    const bool scene = access->eventCode >= EVENT_NOTIFY_SCENE_CLEAR_STARTING &&
                       access->eventCode <= EVENT_NOTIFY_SCENE_SAVE_COMPLETE;
    log(master, std::string("event ") + code + (scene ? std::string(" ") + static_cast<const char *>(access->eventData) : ""));
    if (const auto &onEvent = g_masterSetups[master - 'A'].onEvent)
        onEvent(*access);
    return 0;
}

unsigned int HOST_CALL masterFlags(MasterInstance instance)
{
    // Read from the setup at each call, so a change the test makes later shows at the next call.
    return g_masterSetups[static_cast<FakeInstance *>(instance)->master - 'A'].flags;
}

template <int Index>
int HOST_CALL activateMaster(int version, HostLookupFunc, void *local, void *)
{
    const MasterSetup &setup = g_masterSetups[Index];
    log(g_instances[Index].master, "version " + std::to_string(version));
    auto *record = static_cast<MasterHandler *>(local);
    record->inst->priv = &g_instances[Index];
    record->inst->create = setup.nullCreate ? nullptr : &createMaster<Index>;
    record->inst->destroy = &destroyMaster;
    record->type = setup.type;
    record->event = setup.nullEvent ? nullptr : &masterEvent;
    record->flags = &masterFlags;
    // Starts at the first byte behind the record. With 0 nothing is written; a larger count needs
    // the host's storage to reach that far.
    std::memset(record + 1, 0, static_cast<std::size_t>(setup.bytesPastRecord));
    return setup.result;
}

// The row of nulls ends the list, as the descriptor passes no count. Each master's template index
// must match its letter.
const ServerRecord kServers[] = {{"LayoutGeneric", "Test_Server", &activate, nullptr},
                                 {HOST_MASTER_CLASS, "Test_Master_A", &activateMaster<0>, nullptr},
                                 {HOST_MASTER_CLASS, "Test_Master_B", &activateMaster<1>, nullptr},
                                 {nullptr, nullptr, nullptr, nullptr}};
const ModuleDescriptor kModule = {MODULE_SYNC_WORD, MODULE_INTERFACE_VERSION, MODULE_MACHINE_WORD, nullptr, nullptr, kServers};

}  // namespace

PluginSide &plugin()
{
    return g_plugin;
}

MasterSetup &masterSetup(char master)
{
    // The letter must be 'A' or 'B', because it becomes an index unchecked.
    return g_masterSetups[master - 'A'];
}

std::vector<std::string> &masterLog()
{
    return g_masterLog;
}

ControlID PluginSide::add(PanelID panel, const char *type, ControlDesc desc, const char *label) const
{
    return panels->addControl(panel, type, &desc, label);
}

ControlID PluginSide::addButton(PanelID panel, const char *label, int width, int height) const
{
    ControlDesc desc{};
    desc.area = {DESC_AREA, width, height};
    return add(panel, "ButtonControl", desc, label);
}

ControlID PluginSide::addText(PanelID panel, const char *type, const char *label, int characters) const
{
    ControlDesc desc{};
    desc.string = {DESC_STRING, characters};
    return add(panel, type, desc, label);
}

namespace {

// Control calls go through the record's own functions, as a plug-in makes
// them; a missing control fails the test instead of crashing it.
bool present(ControlID control)
{
    if (!control)
        ADD_FAILURE() << "a control call without a control";
    return control != nullptr;
}

}  // namespace

void PluginSide::draw(ControlID control, int mode) const
{
    if (present(control))
        control->draw(control, mode);
}

int PluginSide::get(ControlID control, int attribute) const
{
    ValueRecord value{};
    // This odd start value is returned when nothing was written, for instance for a missing
    // control, so a test does not mistake that for a real 0.
    value.integer = {VALUE_INTEGER, -12345, 0};
    if (present(control))
        control->get(control, attribute, &value);
    return value.integer.value;
}

void PluginSide::set(ControlID control, int attribute, int number) const
{
    ValueRecord value{};
    value.integer = {VALUE_INTEGER, number, 0};
    if (present(control))
        control->set(control, attribute, &value);
}

std::string PluginSide::text(ControlID control, int bufferLength) const
{
    // The host is told bufferLength, but eight more '#' stand behind it. A text left without an
    // end therefore shows '#' in the result, and the string's own terminator stops the read.
    std::string buffer(static_cast<std::size_t>(bufferLength) + 8, '#');
    ValueRecord value{};
    value.string = {VALUE_STRING, buffer.data(), bufferLength};
    if (present(control))
        control->get(control, CTL_VALUE, &value);
    return buffer.c_str();
}

void PluginSide::setText(ControlID control, const std::string &text) const
{
    std::string buffer = text;
    ValueRecord value{};
    // The length counts the terminating zero: "abc" is passed as 4.
    value.string = {VALUE_STRING, buffer.data(), static_cast<int>(buffer.size()) + 1};
    if (present(control))
        control->set(control, CTL_VALUE, &value);
}

void *PluginSide::pointer(ControlID control, int attribute) const
{
    ValueRecord value{};
    value.pointer = {VALUE_INTEGER, nullptr};
    if (present(control))
        control->get(control, attribute, &value);
    return value.pointer.pointer;
}

void PluginSide::setPointer(ControlID control, int attribute, void *pointer) const
{
    // Hosts of this era expect the integer type on pointer values.
    ValueRecord value{};
    value.pointer = {VALUE_INTEGER, pointer};
    if (present(control))
        control->set(control, attribute, &value);
}

int PluginSide::panelGet(PanelID panel, int attribute) const
{
    int value = -12345;
    panels->get(panel, attribute, &value);
    return value;
}

void PluginSide::panelSet(PanelID panel, int attribute, int value) const
{
    // A number goes by its address, while panelSetPointer hands over the pointer itself.
    panels->set(panel, attribute, &value);
}

layoutsim::Host &HostTest::makeHost(layoutsim::HostOptions options)
{
    host = std::make_unique<layoutsim::Host>(std::move(options));
    std::string error;
    EXPECT_TRUE(host->attach(&kModule, error)) << error;
    return *host;
}

void HostTest::start(ServerBody body, layoutsim::HostOptions options)
{
    makeHost(std::move(options));
    run(std::move(body));
}

void HostTest::run(ServerBody body, std::optional<int> interfaceVersion)
{
    g_body = std::move(body);
    // A failed assertion leaves only this function; the calling test goes on.
    ASSERT_TRUE(host->start("Test_Server", interfaceVersion));
}

void HostTest::TearDown()
{
    // The host must go first: ending it destroys its masters, which still write to the log cleared
    // below. Tests also call this between cases, so it has to work without a host.
    host.reset();
    g_body = nullptr;
    for (MasterSetup &setup : g_masterSetups)
        setup = {};
    g_masterLog.clear();
}

}  // namespace layoutsim_test
