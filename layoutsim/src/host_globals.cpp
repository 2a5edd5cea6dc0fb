// The globals a plug-in looks up by name: message boxes, directories, panel
// services and the product word.
#include <cstdio>
#include <cstring>

#include "host_state.h"

namespace layoutsim {

namespace {

const char *HOST_CALL directoryInfo(const char *kind)
{
    HostState *host = activeHost();
    if (!host || !kind)
        return nullptr;
    const std::optional<std::string> *directory = nullptr;
    if (std::strcmp(kind, HOST_DIR_SETTINGS) == 0)
        directory = &host->settingsDir;
    else if (std::strcmp(kind, HOST_DIR_CONTENT) == 0)
        directory = &host->contentDir;
    return directory && *directory ? (*directory)->c_str() : nullptr;
}

}  // namespace

void *HOST_CALL lookupGlobal(const char *name, int)
{
    HostState *host = activeHost();
    if (!host || !name)
        return nullptr;
    if (std::strcmp(name, HOST_MESSAGES_GLOBAL) == 0)
        return const_cast<MessageServices *>(messageServicesTable());
    if (std::strcmp(name, HOST_DIRECTORY_GLOBAL) == 0)
        return reinterpret_cast<void *>(&directoryInfo);
    if (std::strcmp(name, HOST_PANELS_GLOBAL) == 0)
        return &host->panelServices;
    if (std::strcmp(name, HOST_PRODUCT_GLOBAL) == 0)
        return reinterpret_cast<void *>(static_cast<uintptr_t>(host->productWord));
    return nullptr;
}

std::optional<uint32_t> productWordOf(const std::string &version)
{
    unsigned major = 0, minor = 0;
    char end = 0;
    if (std::sscanf(version.c_str(), "%u.%u%c", &major, &minor, &end) != 2 || major > 15 || minor > 15)
        return std::nullopt;
    return PRODUCT_WORD(major, minor);
}

}  // namespace layoutsim
