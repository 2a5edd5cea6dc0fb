/*
 * Carries one content directory switch from a catalogue entry to the host and then asks the host
 * whether it took effect. SwitchToSelected takes the entry from the list's selection,
 * SwitchToEntry from its caller, and both hand it to SwitchTo. There the checks run in a fixed
 * order, since each relies on the one before: an entry, a path, a length that fits, an existing
 * directory. Only then is the command sent, and the directory read before it is compared with the
 * one read after it. Every failure passes through Refuse and returns false.
 */
#include "plugin/switching/switch_to_selected.h"

#include "core/catalogue/catalogue.h"
#include "os/os_services.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/view/no_answer_messages.h"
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
    SetStatus(state, status, false);
}

} // namespace

bool NamesDirectory(const std::optional<std::string> &directory, const std::string &path)
{
    // With no directory from the host there is nothing to compare, so even an empty path does not
    // match.
    if (!directory)
        return false;
    const auto folded = [](std::string text) {
        // Stopping at three characters keeps a drive root whole: "C:\" stays as it is, while
        // "C:\Work\" becomes "C:\Work". Slashes inside the path are left alone, so "C:/Work" and
        // "C:\Work" still differ.
        while (text.size() > 3 && (text.back() == '\\' || text.back() == '/'))
            text.pop_back();
        return UpperCase(std::move(text));
    };
    return folded(*directory) == folded(path);
}

namespace {

bool SwitchTo(PluginState &state, const ContentDirEntry *entry)
{
    if (!entry) {
        Refuse(state, "Dirvane Error:  You must first select an content dir to switch to.", nullptr,
               "No content directory selected");
        return false;
    }
    const std::optional<std::string> path = ResolveEntryPath(*entry);
    if (!path) {
        Refuse(state, "Dirvane Error:  Can't change content dir; the path is invalid", nullptr, InvalidPathStatus);
        return false;
    }
    // Both texts must fit their buffer, terminator included; a longer path
    // is refused before anything else is asked of it.
    if (StatusPrefix.size() + path->size() + 2 > SwitchTextLimit) {
        // The status text sets the limit: its prefix is 20 characters, and the 2 covers the
        // closing quote and the terminator, so 590 bytes is the longest path that passes. The
        // command needs only 17 plus a terminator, so it fits whenever the status does.
        Refuse(state, "Dirvane Error:  Can't change content dir; the path is too long", path->c_str(),
               InvalidPathStatus);
        return false;
    }
    const std::optional<PathKind> kind = PathKindWithin(*path, AnswerWaitMilliseconds);
    // No value means the wait ran out, which is kept apart from PathKind::Nothing: a slow server
    // is not reported as a missing path.
    if (!kind) {
        Refuse(state, DirectoryNoAnswerMessage, path->c_str(), "Can't change content dir; the directory did not answer");
        return false;
    }
    if (*kind == PathKind::Nothing) {
        Refuse(state, "Dirvane Error:  Can't change content dir; the path doesn't exist", path->c_str(),
               InvalidPathStatus);
        return false;
    }
    if (*kind == PathKind::OtherThanDirectory) {
        Refuse(state, "Dirvane Error:  Can't change content dir; the path is not a directory", path->c_str(),
               InvalidPathStatus);
        return false;
    }
    // Must be read before the command runs, or there would be nothing to tell a change by.
    const std::optional<std::string> before = HostDirectory(state, HOST_DIR_CONTENT);
    switch (EvaluateCommand(state, std::string(CommandPrefix) + *path)) {
    case HostCommandResult::NotCarried:
        Refuse(state, "Dirvane Error:  This Layout cannot take a path with these characters:", path->c_str(),
               "The path has characters this Layout cannot take");
        return false;
    case HostCommandResult::Refused:
        Refuse(state, "Dirvane Error:  Layout refused to change the content dir to", path->c_str(),
               "Layout refused to change the content dir");
        return false;
    case HostCommandResult::Accepted:
        break;
    }
    // A host that took the command but kept its directory did not switch;
    // one that names the directory its own way did.
    const std::optional<std::string> after = HostDirectory(state, HOST_DIR_CONTENT);
    // Failure needs both halves. Switching to the directory already in use leaves after equal to
    // before but matches the path, so it succeeds; a host that spells the new directory
    // differently fails the match but has changed, so it succeeds too.
    if (!NamesDirectory(after, *path) && after == before) {
        Refuse(state, "Dirvane Error:  Layout's content dir did not change to", path->c_str(),
               "Layout's content dir did not change");
        return false;
    }
    SetStatus(state, (std::string(StatusPrefix) + *path + "\"").c_str(), true);
    // Shows the host's own spelling of the directory, which may differ from the path in the status
    // line.
    SetControlText(state, state.ContentPathInfo, after ? after->c_str() : "(none)");
    SelectCurrentEntry(state, CurrentEntryUse::DisplayOnly);
    return true;
}

} // namespace

void SwitchToSelected(PluginState &state)
{
    // With entries present but none selected, SwitchTo gets a null entry and reports it; only the
    // empty catalogue is silent.
    if (state.Entries.Count > 0)
        SwitchTo(state, EntryAt(state.Entries, state.SelectedIndex));
}

void HOST_CALL SwitchToSelected(ControlID, void *)
{
    WithActiveState([](PluginState &state) { SwitchToSelected(state); });
}

bool SwitchToEntry(PluginState &state, const ContentDirEntry *entry)
{
    return SwitchTo(state, entry);
}
