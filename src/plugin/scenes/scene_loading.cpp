/*
 * Finds out where a chosen scene belongs, brings Layout to that directory and then loads the
 * scene. LoadSceneInItsContentDir leads: the requester gives the path, FindSceneHolder looks for
 * its entry, and BeIn or OfferFolderAboveScenes decides whether loading may go on. LoadScene is
 * the last step and stands alone, so that the scene watch can use it too.
 */
#include "plugin/scenes/scene_loading.h"

#include "core/scene/scenes_folder.h"
#include "plugin/host/file_requester.h"
#include "plugin/scenes/scene_holder.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/switch_to_selected.h"

#include <optional>

namespace {

constexpr const char *RequesterTitle = "Load Scene in its Content Dir";

// Switches to the directory unless Layout is there already; true when Layout is there now.
bool BeIn(PluginState &state, const ContentDirEntry &entry, const std::string &directory)
{
    // The switch is tried only when Layout's directory is a different one, so a scene already at
    // home loads without it.
    return NamesDirectory(HostDirectory(state, HOST_DIR_CONTENT), directory) || SwitchToEntry(state, &entry);
}

// When no entry holds the scene: the folder above its "Scenes" folder, if
// the user wants it; false when the user cancelled or the switch failed.
bool OfferFolderAboveScenes(PluginState &state, const std::string &scenePath)
{
    const std::optional<std::string> above = FolderAboveScenesFolder(scenePath);
    // With no folder to offer, the scene still loads from where Layout is, hence true.
    if (!above)
        return true;
    switch (AskYesNoCancel(state, "Dirvane",
                           "No content dir of the catalogue holds this scene. Switch to the folder above its "
                           "Scenes folder?",
                           above->c_str())) {
    case YesNoCancel::Cancel:
        return false;
    // "No" declines the switch but not the load; only "Cancel" stops both.
    case YesNoCancel::No:
        return true;
    case YesNoCancel::Yes:
        break;
    }
    // SwitchToEntry works on entries, so the folder is wrapped in a temporary one that has just
    // its path set and is never added to the catalogue.
    ContentDirEntry folder;
    SetString(folder.Path, *above);
    return BeIn(state, folder, *above);
}

} // namespace

bool LoadScene(PluginState &state, const std::string &scenePath)
{
    switch (EvaluateCommand(state, "LoadScene " + scenePath)) {
    case HostCommandResult::Accepted:
        return true;
    case HostCommandResult::NotCarried:
        ShowError(state, "Dirvane Error:  This Layout cannot take a path with these characters:", scenePath.c_str());
        return false;
    // A refusal leaves the switch for the message at the end.
    case HostCommandResult::Refused:
        break;
    }
    ShowError(state, "Dirvane Error:  Layout refused to load the scene", scenePath.c_str());
    return false;
}

void LoadSceneInItsContentDir(PluginState &state)
{
    const std::optional<std::string> content = HostDirectory(state, HOST_DIR_CONTENT);
    // Without a content directory from the host, the requester gets an empty starting folder.
    const FileChoice choice = RequestFileToLoad(state, RequesterTitle, HOST_FILE_TYPE_SCENES, content.value_or(""));
    // Every outcome but a chosen file returns here, before any directory is switched.
    switch (choice.What) {
    case FileChoice::Cancelled:
        return;
    case FileChoice::Failed:
        ShowError(state, "Dirvane Error:  Layout's file requester gave no scene");
        return;
    case FileChoice::NotCarried:
        ShowError(state, "Dirvane Error:  Layout gave the scene's path with characters it cannot pass on:",
                  choice.Path.c_str());
        return;
    case FileChoice::Chosen:
        break;
    }
    const SceneHolder holder = FindSceneHolder(state, choice.Path);
    const bool there = holder.Entry ? BeIn(state, *holder.Entry, holder.Directory)
                                    : OfferFolderAboveScenes(state, choice.Path);
    if (there)
        LoadScene(state, choice.Path);
}
