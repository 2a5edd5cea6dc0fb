#include "plugin/switching/switch_to_selected.h"

#include "core/catalogue/catalogue.h"
#include "os/os_services.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/view/status_line.h"

#include <optional>
#include <string>

namespace {

constexpr std::string_view CommandPrefix = "ContentDirectory ";
constexpr std::string_view StatusPrefix = "Content Dir is now \"";
constexpr const char *InvalidPathStatus = "Can't change content dir to invalid path";

void Refuse(PluginState &state, const char *message, const char *secondLine, const char *status)
{
    ShowError(state, message, secondLine);
    SetStatus(status, false);
}

void SwitchTo(PluginState &state, const ContentDirEntry *entry)
{
    if (!entry) {
        Refuse(state, "Dirvane Error:  You must first select an content dir to switch to.", nullptr,
               "No content directory selected");
        return;
    }
    const std::optional<std::string> path = ResolveEntryPath(*entry);
    if (!path) {
        Refuse(state, "Dirvane Error:  Can't change content dir; the path is invalid", nullptr, InvalidPathStatus);
        return;
    }
    // Both texts must fit their buffer, terminator included; a longer path
    // is refused before anything else is asked of it.
    if (StatusPrefix.size() + path->size() + 2 > SwitchTextBufferSize) {
        Refuse(state, "Dirvane Error:  Can't change content dir; the path is too long", path->c_str(),
               InvalidPathStatus);
        return;
    }
    if (!PathExists(path->c_str())) {
        Refuse(state, "Dirvane Error:  Can't change content dir; the path doesn't exist", path->c_str(),
               InvalidPathStatus);
        return;
    }
    const std::string command = std::string(CommandPrefix) + *path;
    if (state.GenericCommand && state.GenericCommand->evaluate)
        state.GenericCommand->evaluate(state.GenericCommand->data, command.c_str());
    SetStatus((std::string(StatusPrefix) + *path + "\"").c_str(), true);
    const char *content = HostDirectory(state, HOST_DIR_CONTENT);
    SetControlText(state, state.ContentPathInfo, content ? content : "(none)");
    SelectCurrentEntry(nullptr, DisplayOnly);
}

} // namespace

void HOST_CALL SwitchToSelected(ControlID, void *)
{
    WithActiveState([](PluginState &state) {
        if (state.Entries.Count > 0)
            SwitchTo(state, EntryAt(state.Entries, state.SelectedIndex));
    });
}

void SwitchToEntry(const ContentDirEntry *entry)
{
    WithActiveState([&](PluginState &state) { SwitchTo(state, entry); });
}
