// The record Layout reads when it loads the module, and its servers.
#include "plugin/module/activation.h"
#include "plugin/scenes/scene_watch_master.h"
#include "layout/host_interface.h"

#include <cstdint>

namespace {

// Any constant non-null value will do: the servers never look at it.
void *HOST_CALL Startup()
{
    return reinterpret_cast<void *>(static_cast<std::uintptr_t>(4));
}

void HOST_CALL Shutdown(void *)
{
}

const ServerTag ManagerTags[] = {
    {"KX-V  Dirvane", TAG_USER_NAME_US},
    {"Dirvane", TAG_BUTTON_NAME_US},
    {nullptr, 0},
};

const ServerTag QuickSwitchTags[] = {
    {"KX-V  Skipto", TAG_USER_NAME_US},
    {"Skipto", TAG_BUTTON_NAME_US},
    {nullptr, 0},
};

const ServerTag SceneLoadTags[] = {
    {"KX-V  Load Scene in its Content Dir", TAG_USER_NAME_US},
    {"SceneLoad", TAG_BUTTON_NAME_US},
    {nullptr, 0},
};

const ServerTag SceneWatchTags[] = {
    {"KX-V  SceneWatch", TAG_USER_NAME_US},
    {nullptr, 0},
};

const ServerRecord Servers[] = {
    {"LayoutGeneric", "KX-V_Dirvane", ManagerActivate, ManagerTags},
    {"LayoutGeneric", "KX-V_Skipto", QuickSwitchActivate, QuickSwitchTags},
    {"LayoutGeneric", "KX-V_SceneLoad", SceneLoadActivate, SceneLoadTags},
    {HOST_MASTER_CLASS, "KX-V_SceneWatch", SceneWatchActivate, SceneWatchTags},
    {nullptr, nullptr, nullptr, nullptr},
};

} // namespace

// Layout's 32-bit hosts read every field of the descriptor as 32 bits wide.
static_assert(sizeof(void *) != 4 || sizeof(ModuleDescriptor) == 6 * 4, "descriptor fields must be 32 bits wide");
static_assert(sizeof(void *) != 4 || sizeof(ServerRecord) == 4 * 4, "server record fields must be 32 bits wide");
static_assert(sizeof(void *) != 4 || sizeof(ServerTag) == 2 * 4, "tag fields must be 32 bits wide");

extern "C" {
extern const ModuleDescriptor _mod_descrip;
const ModuleDescriptor _mod_descrip = {
    MODULE_SYNC_WORD, MODULE_INTERFACE_VERSION, MODULE_MACHINE_WORD, Startup, Shutdown, Servers,
};
}
