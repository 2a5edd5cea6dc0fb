/*
 * Answers questions about eras from one constant table. traitsOf indexes that table with the Era
 * value, and eraName reads through it. eraNamed goes the other way, from text to value, by
 * scanning the rows. globalNamed turns a name a plug-in asks for into a Global by starting at the
 * host's own row and walking towards older ones. Nothing here changes after start-up, so the
 * functions need no order of calls.
 */
#include "era.h"

#include <iterator>

namespace layoutsim {

namespace {

// The row position is the numeric value of its Era, so a new era needs its row at the matching
// place. Where eras share a global, their rows repeat the same constant.
const EraTraits kEras[] = {
    {Era::Layout96, "9.6", GENERIC_VERSION_LAYOUT_6, false, HOST_MESSAGES_GLOBAL, 7, HOST_PANELS_GLOBAL, 13,
     HOST_DIRECTORY_GLOBAL, false, 0, MASTER_VERSION_LAYOUT_6, HOST_FILE_REQUEST_GLOBAL, FILE_REQUEST_VERSION,
     HOST_SCENE_INFO_GLOBAL, SCENE_INFO_SIZE_LAYOUT_6},
    {Era::Layout2015, "2015", GENERIC_VERSION_LAYOUT_2015, true, HOST_MESSAGES_GLOBAL_2015, 8,
     HOST_PANELS_GLOBAL_2015, 14, HOST_DIRECTORY_GLOBAL, false, 2015, MASTER_VERSION_LAYOUT_6,
     HOST_FILE_REQUEST_GLOBAL, FILE_REQUEST_VERSION, HOST_SCENE_INFO_GLOBAL_2015, SCENE_INFO_SIZE_LAYOUT_2015},
    {Era::Layout2018, "2018", GENERIC_VERSION_LAYOUT_2015, true, HOST_MESSAGES_GLOBAL_2018, 8,
     HOST_PANELS_GLOBAL_2015, 14, HOST_DIRECTORY_GLOBAL, false, 2018, MASTER_VERSION_LAYOUT_6,
     HOST_FILE_REQUEST_GLOBAL, FILE_REQUEST_VERSION, HOST_SCENE_INFO_GLOBAL_2018, SCENE_INFO_SIZE_LAYOUT_2018},
    {Era::Layout2020, "2020", GENERIC_VERSION_LAYOUT_2020, true, HOST_MESSAGES_GLOBAL_2018, 8,
     HOST_PANELS_GLOBAL_2020, 16, HOST_DIRECTORY_GLOBAL_2020, true, 2020, MASTER_VERSION_LAYOUT_2020,
     HOST_FILE_REQUEST_GLOBAL_2020, FILE_REQUEST_VERSION_2020, HOST_SCENE_INFO_GLOBAL_2020,
     SCENE_INFO_SIZE_LAYOUT_2018},
    {Era::Layout2025, "2025", GENERIC_VERSION_LAYOUT_2020, true, HOST_MESSAGES_GLOBAL_2018, 8,
     HOST_PANELS_GLOBAL_2020, 16, HOST_DIRECTORY_GLOBAL_2020, true, 2025, MASTER_VERSION_LAYOUT_2020,
     HOST_FILE_REQUEST_GLOBAL_2020, FILE_REQUEST_VERSION_2020, HOST_SCENE_INFO_GLOBAL_2020,
     SCENE_INFO_SIZE_LAYOUT_2018},
};
// Adding an enumerator after Layout2025 means updating this bound as well as the table.
static_assert(std::size(kEras) == static_cast<std::size_t>(Era::Layout2025) + 1, "one entry per era, in order");

}  // namespace

const EraTraits &traitsOf(Era era)
{
    return kEras[static_cast<std::size_t>(era)];
}

// The match is exact, and text that names no era gives nullopt rather than a default.
std::optional<Era> eraNamed(const std::string &name)
{
    for (const EraTraits &traits : kEras)
        if (name == traits.name)
            return traits.era;
    return std::nullopt;
}

const char *eraName(Era era)
{
    return traitsOf(era).name;
}

Global globalNamed(const HostOptions &options, const std::string &name)
{
    // These two names belong to no era's row, so they are answered before the table, whatever the
    // options say.
    if (name == HOST_PRODUCT_GLOBAL)
        return Global::Product;
    if (name == HOST_SYSTEM_GLOBAL)
        return Global::System;
    // The host's own era, then, when it answers them, the older eras' names.
    const std::size_t own = static_cast<std::size_t>(options.era);
    // The test comes before the decrement, so the unsigned counter reaches row 0 and stops without
    // wrapping. With own = 2 the body sees 2, 1, 0. Rows newer than the host's are not visited,
    // and a name found only there gives None.
    for (std::size_t era = own + 1; era-- > 0;) {
        if (era != own && !options.answerOlderNames)
            break;
        const EraTraits &traits = kEras[era];
        if (name == traits.messagesName)
            return Global::Messages;
        if (name == traits.panelsName)
            return Global::Panels;
        if (name == traits.directoryName)
            return Global::Directory;
        if (name == traits.fileRequestName)
            return Global::FileRequest;
        if (name == traits.sceneInfoName)
            return Global::SceneInfo;
    }
    return Global::None;
}

}  // namespace layoutsim
