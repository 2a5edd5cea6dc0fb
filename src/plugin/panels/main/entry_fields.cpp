/*
 * Carries what the user types or picks in the entry controls into the selected catalogue entry.
 * Each handler goes through EditSelected, which finds the entry from SelectedIndex, and stores the
 * new value before anything that reads it: the directory check, the display of the current entry,
 * the redraw of the list. TestEntryPath changes no field the user edits; it checks the directory
 * and reports the answer.
 */
#include "plugin/panels/main/entry_fields.h"

#include "core/catalogue/catalogue.h"
#include "core/catalogue/settings_catalogue.h"
#include "core/path/path_utils.h"
#include "core/text/utf8.h"
#include "plugin/state/plugin_state.h"
#include "plugin/switching/select_current_entry.h"
#include "plugin/view/no_answer_messages.h"
#include "plugin/view/selection_refresh.h"
#include "plugin/view/status_line.h"

#include <array>
#include <string>

namespace {

// The text of an entry field.  A text longer than a settings file keeps
// whole is cut to that length, before the character it would split, and the
// field and the status line say so.
std::string EntryText(PluginState &state, ControlID field)
{
    std::string text = GetControlText(state, field);
    // The limit counts bytes, not characters: a two-byte character that straddles it is dropped
    // whole, leaving the text one byte short of the limit.
    if (text.size() > EntryTextLimit) {
        text.resize(Utf8WholeCharactersWithin(text, EntryTextLimit));
        SetControlText(state, field, text.c_str());
        SetStatus(state, ("Text cut to " + std::to_string(EntryTextLimit) + " bytes, the most Dirvane keeps").c_str(),
                  false);
    }
    return text;
}

// Runs an edit on the selected entry, when there is one.
template <class Edit> void EditSelected(Edit edit)
{
    WithActiveState([&](PluginState &state) {
        if (ContentDirEntry *entry = EntryAt(state.Entries, state.SelectedIndex))
            edit(state, *entry);
    });
}

// Shows the current entry anew when the edited entry is the current one.
void ShowCurrentIfEdited(PluginState &state)
{
    // Runs inside EditSelected, where SelectedIndex names an entry, so a CurrentIndex of -1 does
    // not match.
    if (state.CurrentIndex == state.SelectedIndex)
        SelectCurrentEntry(state, CurrentEntryUse::DisplayOnly);
}

} // namespace

void HOST_CALL ApplyComment(ControlID, void *)
{
    EditSelected([](PluginState &state, ContentDirEntry &entry) {
        SetString(entry.Name, EntryText(state, state.Comment).c_str());
        ShowCurrentIfEdited(state);
        RefreshList(state);
    });
}

void HOST_CALL ApplySkiptoMark(ControlID, void *)
{
    EditSelected([](PluginState &state, ContentDirEntry &) {
        // One index holds the mark, so ticking entry 5 while entry 2 is marked moves it from 2 to
        // 5; clearing the tick leaves -1, no marked entry.
        state.QuickIndex = GetControlInt(state, state.MarkAsSkipto, CTL_VALUE) != 0 ? state.SelectedIndex : -1;
        RefreshList(state);
    });
}

void HOST_CALL ApplyEntryPath(ControlID, void *)
{
    EditSelected([](PluginState &state, ContentDirEntry &entry) {
        // The array starts zeroed because copy() writes no terminator. EntryText bounds the
        // length, so EntryTextLimit must stay below PathBufferSize for a final zero to remain.
        std::array<char, PathBufferSize> path{};
        const std::string typed = EntryText(state, state.EntryPathField);
        typed.copy(path.data(), typed.size());
        StripTrailingBackslash(path);
        SetString(entry.Path, path.data());
        // Puts the stripped path back, so the field shows what the entry holds.
        SetControlText(state, state.EntryPathField, path.data());
        UpdateExists(entry, ListAnswerWaitMilliseconds);
        ShowCurrentIfEdited(state);
        RefreshList(state);
    });
}

void HOST_CALL ApplyEntryMode(ControlID, void *)
{
    EditSelected([](PluginState &state, ContentDirEntry &entry) {
        entry.Mode = GetControlInt(state, state.EntryModePopup, CTL_VALUE);
        // Checked after the mode is stored, so that the answer belongs to the new mode.
        UpdateExists(entry, ListAnswerWaitMilliseconds);
        RefreshEntryControls(state);
        RefreshList(state);
    });
}

void HOST_CALL ApplyEnvVar(ControlID, void *)
{
    EditSelected([](PluginState &state, ContentDirEntry &entry) {
        SetString(entry.EnvVar, EntryText(state, state.EnvVarField).c_str());
        UpdateExists(entry, ListAnswerWaitMilliseconds);
        RefreshList(state);
    });
}

void HOST_CALL ApplyEnvVarChoice(ControlID, void *)
{
    EditSelected([](PluginState &state, ContentDirEntry &entry) {
        const int index = GetControlInt(state, state.EnvVarPopup, CTL_VALUE);
        // A value outside the list of names leaves the entry as it was. The sign is tested before
        // the cast, which would turn -1 into 4294967295.
        if (index < 0 || static_cast<std::uint32_t>(index) >= state.EnvVarNames.Count)
            return;
        const char *name = state.EnvVarNames.At<char>(static_cast<std::uint32_t>(index));
        SetString(entry.EnvVar, name);
        // Copies the picked name into the text field, so both controls show the same variable.
        SetControlText(state, state.EnvVarField, name);
        UpdateExists(entry, ListAnswerWaitMilliseconds);
        RefreshList(state);
    });
}

void HOST_CALL TestEntryPath(ControlID, void *)
{
    EditSelected([](PluginState &state, ContentDirEntry &entry) {
        // There are three outcomes: no value means no answer came within the wait, which must be
        // told apart from a definite false before the value is read.
        const std::optional<bool> found = UpdateExists(entry, AnswerWaitMilliseconds);
        if (!found) {
            ShowError(state, DirectoryNoAnswerMessage, ResolveEntryPath(entry).value_or("").c_str());
            SetStatus(state, "Test Failed:  Directory did not answer", false);
        } else if (*found) {
            SetStatus(state, "Test Passed:  Directory found", true);
        } else {
            SetStatus(state, "Test Failed:  Directory doesn't exist", false);
        }
    });
}
