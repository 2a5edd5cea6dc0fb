/*
 * Builds the table of the commands dirvane offers, each row tying a name and its help texts to the
 * function that carries the command out. A ParsedCommandLine points at one Command and carries the
 * Invocation that the command's Run takes. The longer help texts stand above the table as
 * constants, and those for an entry and for a new name are shared by several rows. The texts
 * promise output formats and exit statuses that the Run functions produce, so both must change
 * together.
 */
#include "commands.h"

#include "edit_commands.h"
#include "read_commands.h"
#include "scene_command.h"
#include "which_command.h"

namespace {

// The rules told here are kept by FindEntry for remove, rename and mark: with "#2" both the index
// of one entry and the name of another, it throws with ExitWrongUse rather than choose.
constexpr const char *EntryHelp = "an entry's name (without regard to case; the first match) or #N for the entry "
                                  "at index N, from 0, as list shows; #N that is also another entry's name is "
                                  "refused as ambiguous";

// Add, add-env and rename share this text; EntryName in edit_commands.cpp enforces it through
// IsIndexReference.
constexpr const char *NameHelp = "the entry's name; not # and digits alone, which would read as an index";

// The headings must match the first row ListText builds, and the keys those of ListJson, in the
// same order.
constexpr const char *ListDetails =
    "One line per entry under a heading, the columns aligned:\n"
    "  #              the entry's index, from 0\n"
    "  *              * for the entry marked for the quick switch (Skipto)\n"
    "  NAME           the entry's name\n"
    "  MODE           dir (a directory named directly) or env (an environment variable)\n"
    "  PATH/VARIABLE  the directory, or the variable's name\n"
    "  RESOLVED       the directory the entry stands for now\n"
    "  EXISTS         yes or no: whether that directory exists\n"
    "A text the entry does not hold shows as -.\n"
    "With --json: an array of objects with the keys index, quick (true/false), name,\n"
    "mode (\"dir\"/\"env\"), path, variable, resolved (each a text or null) and exists (true/false).";

// Status 1 is an answer here, not a failure, so a script can branch on it.
constexpr const char *WhichDetails =
    "Of the entries whose directory (as resolve gives it) holds PATH, the deepest: #N 'NAME' holds it: DIRECTORY.\n"
    "Entries that resolve to nothing are passed over and named on standard error.\n"
    "Exit status 0 when an entry holds PATH, 1 when none does.\n"
    "With --json: one object with the keys index, name and directory (null when no entry holds PATH)\n"
    "and unresolved, the names of the entries passed over.";

// The content directory is looked for in the order given, the first source that applies winning;
// --content comes first, which is why scene can run without a settings file.
constexpr const char *SceneDetails =
    "The objects a scene loads are read in turn for the images they name. Each reference is\n"
    "resolved against the content directory: --content DIR, else the entry whose directory holds\n"
    "FILE (as which finds it), else the folder above the Scenes folder FILE lies in, else FILE's\n"
    "own folder. One line per reference, problems first: found, missing, outside (not in the\n"
    "content directory), no answer (its server gave no answer for 5 seconds), not a path, or\n"
    "written (a render output, not tested); then a summary line. A slow server is waited for\n"
    "as long as it keeps answering.\n"
    "Exit status 0 when every object and image is found inside the content directory, 1 when one\n"
    "is not, 3 when FILE cannot be read or is neither a scene nor an object. Caches, outputs and\n"
    "other files are listed, never counted.\n"
    "With --json: one object with the keys scene, format, content_dir, content_from, entry,\n"
    "references (kind, written, path, exists, inside, in, line), missing, outside, unanswered,\n"
    "notes and passed_over (in, line, text).";

} // namespace

// The vector is built on the first call and lives until the program ends, so a pointer to one of
// its rows stays valid.
const std::vector<Command> &Commands()
{
    // Each row follows the field order of Command. The order of a row's arguments is the order the
    // Run function reads them by position: RunRename takes the entry from Arguments.at(0) and the
    // new name from Arguments.at(1). A null in place of the details means no further help, and the
    // last field, OffersContent, stays false unless given, as it is for scene alone.
    static const std::vector<Command> commands = {
        {"list", "Print the catalogue", {}, true, ListDetails, RunList},
        {"resolve", "Print the directory an entry stands for now, alone on a line",
         {{"ENTRY", EntryHelp}}, false,
         "Exit status 1, with a message on standard error, when the entry resolves to nothing or "
         "to a directory that does not exist.",
         RunResolve},
        {"which", "Print the entry whose directory holds a file or folder",
         {{"PATH", "the file or folder, from the current folder when not a full path"}}, true, WhichDetails,
         RunWhich},
        {"scene", "Print every file a scene or object refers to, and whether the render will find it",
         {{"FILE", "the scene (.lws) or object (.lwo)"}}, true, SceneDetails, RunScene, true},
        {"check", "Print the entries that resolve to nothing or to a missing directory", {}, false,
         "Exit status 1 when there is one, 0 when every entry resolves to an existing directory.", RunCheck},
        {"add", "Add an entry for a directory",
         {{"NAME", NameHelp}, {"PATH", "the content directory"}}, false, nullptr, RunAdd},
        {"add-env", "Add an entry for an environment variable that holds the directory",
         {{"NAME", NameHelp}, {"VARIABLE", "the variable's name"}}, false, nullptr, RunAddEnv},
        {"remove", "Remove an entry", {{"ENTRY", EntryHelp}}, false,
         "The quick-switch mark stays on its entry; removing the marked entry unmarks.", RunRemove},
        {"rename", "Give an entry a new name", {{"ENTRY", EntryHelp}, {"NAME", NameHelp}}, false, nullptr,
         RunRename},
        {"mark", "Mark an entry for the quick switch (Skipto)", {{"ENTRY", EntryHelp}}, false, nullptr, RunMark},
        {"unmark", "Mark no entry for the quick switch", {}, false, nullptr, RunUnmark},
    };
    return commands;
}
