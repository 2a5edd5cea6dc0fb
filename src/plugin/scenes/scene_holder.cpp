/*
 * Resolves the directory of every stored entry, has FindHoldingEntry choose among them, and builds
 * the result from the chosen entry.
 */
#include "plugin/scenes/scene_holder.h"

#include "core/catalogue/holding_entry.h"
#include "core/catalogue/settings_catalogue.h"
#include "core/path/written_path.h"
#include "plugin/settings/settings_location.h"

#include <optional>
#include <vector>

SceneHolder FindSceneHolder(PluginState &state, const std::string &scenePath)
{
    const std::optional<std::string> scene = NormalFullPath(scenePath);
    if (!scene)
        return {};
    const std::vector<SettingsEntry> entries = ReadStoredCatalogueEntries(state);
    // Holds one slot for each entry, empty when its path does not resolve. Skipping such entries
    // would shift the positions, and the index found would then name the wrong entry.
    std::vector<std::optional<std::string>> directories;
    directories.reserve(entries.size());
    for (const SettingsEntry &entry : entries)
        directories.push_back(ResolveEntryPath(entry));
    const HoldingEntry holding = FindHoldingEntry(directories, *scene);
    if (!holding.Index)
        return {};
    const SettingsEntry &holder = entries[*holding.Index];
    return {CatalogueEntryFrom(holder), holder.Name.value_or(""), *directories[*holding.Index]};
}
