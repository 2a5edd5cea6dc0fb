#include "plugin/create/create_content_dirs.h"

#include "core/path/path_utils.h"
#include "core/template/dir_template.h"
#include "os/os_services.h"
#include "plugin/create/read_template.h"
#include "plugin/state/added_entry.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/base_choice.h"
#include "plugin/view/create_status_line.h"
#include "plugin/view/selection_refresh.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

using PathBuffer = std::array<char, PathBufferSize>;

// A path buffer holding the text; none when it does not fit.
std::optional<PathBuffer> BufferHolding(std::string_view text)
{
    PathBuffer buffer{};
    if (text.size() >= buffer.size())
        return std::nullopt;
    text.copy(buffer.data(), text.size());
    return buffer;
}

// The base joined with the relative text; none when the result, with the
// backslash that making it adds, would not fit a path buffer.
std::optional<PathBuffer> Joined(std::string_view base, const char *relative)
{
    std::optional<PathBuffer> path = BufferHolding(base);
    if (!path || !JoinPath(*path, relative) || std::string_view(path->data()).size() + 1 >= PathBufferSize)
        return std::nullopt;
    return path;
}

void RefuseTooLong(PluginState &state, const std::string &path)
{
    SetCreateStatus(state, "The path is too long; creation aborted", -1.0f);
    ShowError(state, "Dirvane Error:  The path is longer than Dirvane can make; aborting:", path.c_str());
}

// Asks before making a root that an entry already names; false on Cancel.
bool ConfirmedAgainstCatalogue(PluginState &state, const char *root)
{
    const std::string wanted = UpperCase(root);
    for (std::uint32_t i = 0; i < state.Entries.Count; ++i) {
        const ContentDirEntry &entry = *state.Entries.At<ContentDirEntry>(i);
        if (!entry.Path || UpperCase(entry.Path.get()) != wanted)
            continue;
        const std::string question = "\"" + std::string(root) + "\".  Create dirs anyway?";
        const bool ok = AskOkCancel(state, "Warning:  Content Dir Exists",
                                    "Dirvane Warning:  A content directory already exists at", question.c_str());
        if (!ok)
            SetCreateStatus(state, "User Abort:  Content Directory already exists at root", -1.0f);
        return ok;
    }
    return true;
}

// The directories the base asks for; none when the template cannot be used.
std::optional<std::vector<std::string>> DirectoriesFor(PluginState &state)
{
    switch (GetControlInt(state, state.Base, CTL_VALUE)) {
    case BaseDefault:
        return std::vector<std::string>(DefaultContentDirs.begin(), DefaultContentDirs.end());
    case BaseTemplate:
        return ReadTemplate(state, GetControlText(state, state.Template));
    default:
        return std::vector<std::string>();
    }
}

void AddRootToCatalogue(PluginState &state, PathBuffer &root, float progress)
{
    SetCreateStatus(state, "Adding new content directory to list...", progress);
    auto entry = std::make_unique<ContentDirEntry>();
    ContentDirEntry *added = entry.get();
    if (!AppendAddedEntry(state, std::move(entry)))
        return;
    StripTrailingBackslash(root);
    SetString(added->Name, LastPathPart(root.data()));
    SetString(added->Path, root.data());
    UpdateExists(*added, ListAnswerWaitMilliseconds);
    SetControlInt(state, state.AvailableContentDirs, CTL_VALUE, static_cast<int>(state.Entries.Count) - 1);
    RefreshEntryControls(state);
}

void Create(PluginState &state)
{
    const std::string rootText = GetControlText(state, state.ContentRoot);
    const std::string content = HostDirectory(state, HOST_DIR_CONTENT).value_or("");
    if (LostCharacters(content)) {
        SetCreateStatus(state, "Layout's content dir cannot be used; creation aborted", -1.0f);
        ShowError(state, "Dirvane Error:  Layout gave its content dir with characters it cannot pass on:",
                  content.c_str());
        return;
    }
    std::optional<PathBuffer> root = Joined(content.c_str(), rootText.c_str());
    if (!root)
        return RefuseTooLong(state, content + "\\" + rootText);
    if (!ConfirmedAgainstCatalogue(state, root->data()))
        return;
    const std::optional<std::vector<std::string>> directories = DirectoriesFor(state);
    if (!directories)
        return;
    // Every path and progress text must fit before anything is made.
    for (const std::string &directory : *directories) {
        if (!Joined(root->data(), directory.c_str()) ||
            directory.size() + sizeof("Creating \"\"...") > ProgressTextLimit)
            return RefuseTooLong(state, std::string(root->data()) + "\\" + directory);
    }

    if (!PathExists(root->data()) && !MakeDirs(*root)) {
        // The status keeps its old spelling "directroy": users and their
        // notes know the text as it has always read.
        SetCreateStatus(state, "Unable to create root of content directroy; creation aborted", -1.0f);
        ShowError(state, "Dirvane Error:  Unable to create root of content directory; aborting:", root->data());
        return;
    }
    const int add = GetControlInt(state, state.AddToList, CTL_VALUE) == 1 ? 1 : 0;
    const auto count = static_cast<float>(directories->size());
    for (std::size_t i = 0; i < directories->size(); ++i) {
        PathBuffer subDirectory = *Joined(root->data(), (*directories)[i].c_str());
        SetCreateStatus(state, ("Creating \"" + (*directories)[i] + "\"...").c_str(),
                        static_cast<float>(i) / (count + 2.0f * static_cast<float>(add)));
        if (!MakeDirs(subDirectory)) {
            ShowError(state, "Dirvane Error:  Unable to create sub-directory; aborting:", subDirectory.data());
            SetCreateStatus(state, "Unable to create sub-directory; creation aborted", -1.0f);
            return;
        }
    }
    if (add)
        AddRootToCatalogue(state, *root, (count + 1.0f) / (count + 2.0f));
    SetCreateStatus(state, "Content Directory Creation Complete!", 1.0f);
    // Every report goes through the host's error box, successes too: it is
    // the one message box every Layout of this interface shows modally.
    ShowError(state, "Content Directory Structure successfully created in", root->data());
}

} // namespace

void HOST_CALL CreateContentDirs(ControlID, void *)
{
    WithActiveState(Create);
}
