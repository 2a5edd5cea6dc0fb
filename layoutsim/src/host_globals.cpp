// The globals a plug-in looks up by name: message boxes, directories, panel
// services, the product word, the system word, the file requester and the
// scene record, under the names of the host's era.
#include <cstdio>
#include <cstring>

#include "era.h"
#include "host_state.h"

namespace layoutsim {

namespace {

// The directory in the era's encoding; the text stays valid until the same
// kind is asked for again.
const char *HOST_CALL directoryInfo(const char *kind)
{
    HostState *host = activeHost();
    if (!host || !kind)
        return nullptr;
    const ModuleTime::Turn turn = host->moduleTime.inHost();
    const std::optional<std::string> *directory = nullptr;
    if (std::strcmp(kind, HOST_DIR_SETTINGS) == 0)
        directory = &host->settingsDir;
    else if (std::strcmp(kind, HOST_DIR_CONTENT) == 0)
        directory = &host->contentDir;
    if (!directory || !*directory)
        return nullptr;
    std::string &given = host->directoryTexts[kind];
    given = host->toPlugin(**directory);
    return given.c_str();
}

}  // namespace

void *HOST_CALL lookupGlobal(const char *name, int)
{
    HostState *host = activeHost();
    if (!host || !name)
        return nullptr;
    const ModuleTime::Turn turn = host->moduleTime.inHost();
    switch (globalNamed(host->options, name)) {
    case Global::Messages:
        return &host->messageServices;
    case Global::Directory:
        return reinterpret_cast<void *>(&directoryInfo);
    case Global::Panels:
        return &host->panelServices;
    case Global::Product:
        return reinterpret_cast<void *>(static_cast<uintptr_t>(host->productWord));
    case Global::System:
        return reinterpret_cast<void *>(static_cast<uintptr_t>(systemWordOf(host->options)));
    case Global::FileRequest:
        return reinterpret_cast<void *>(&fileRequest);
    case Global::SceneInfo:
        return host->sceneInfo();
    case Global::None:
        break;
    }
    return nullptr;
}

uint32_t productWordOf(const HostOptions &options)
{
    int year = traitsOf(options.era).modelYear;
    if (year)
        return PRODUCT_WORD_OF_YEAR(year);
    return productWordOf(options.hostVersion).value_or(PRODUCT_WORD(6, 5));
}

uint32_t systemWordOf(const HostOptions &options)
{
    // The low bits are a licence's serial number; the host's is 1, so that the
    // word is never null.
    constexpr uint32_t kSerialNumber = 1;
    return (options.renderNode ? SYSTEM_RENDER_NODE : 0u) | kSerialNumber;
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
