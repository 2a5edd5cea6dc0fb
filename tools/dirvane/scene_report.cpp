/*
 * Turns a finished SceneCheck into the text or the JSON that RunScene prints. Both forms count
 * with the same predicates from scene_check, so the numbers agree with each other and with the
 * exit status. The text puts problems first and escapes the paths it shows, while the JSON keeps
 * the order of gathering and hands the strings over unescaped. Neither form changes the check or
 * asks the file system again.
 */
#include "scene_report.h"

#include "shown_text.h"

#include "json_output.h"

#include <algorithm>

namespace {

const char *KindName(ReferenceKind kind)
{
    switch (kind) {
    case ReferenceKind::Object:
        return "object";
    case ReferenceKind::Image:
        return "image";
    case ReferenceKind::Cache:
        return "cache";
    case ReferenceKind::Output:
        return "output";
    // Leaving the switch for the return below gives the function a value on every path; with no
    // default case, a compiler can still warn about a kind added without a name.
    case ReferenceKind::Other:
        break;
    }
    return "other";
}

const char *FromName(ContentFrom from)
{
    switch (from) {
    case ContentFrom::Option:
        return "option";
    case ContentFrom::Entry:
        return "entry";
    case ContentFrom::ScenesFolder:
        return "scenes folder";
    case ContentFrom::FilesFolder:
        break;
    }
    return "file's folder";
}

// What became of a reference, as its line begins.
std::string StateOf(const CheckedReference &reference)
{
    // The order of these tests matters. An output is not tested and a reference without a path has
    // nothing to test, so both have an empty Exists and would read as "no answer" if that were
    // asked first.
    if (reference.Reference.Kind == ReferenceKind::Output)
        return "written";
    if (!reference.Path)
        return "not a path";
    if (!reference.Exists)
        return "no answer";
    if (!*reference.Exists)
        return "missing";
    // Only a file that is there gets this far: one both absent and outside the content directory
    // has already been shown as "missing".
    return reference.Inside ? "found" : "outside";
}

std::string PlaceOf(const CheckedReference &reference)
{
    // A line number wins over a chunk name; with neither, the place is the holding file alone,
    // without a comma.
    const std::string place = reference.Reference.Line ? "line " + std::to_string(*reference.Reference.Line)
                                                       : reference.Reference.Chunk;
    return Escaped(reference.In) + (place.empty() ? "" : ", " + place);
}

std::size_t CountOf(const SceneCheck &check, bool (*counted)(const CheckedReference &))
{
    return static_cast<std::size_t>(std::count_if(check.References.begin(), check.References.end(), counted));
}

std::string WhyContent(const SceneCheck &check)
{
    switch (check.From) {
    case ContentFrom::Option:
        return "given with --content";
    case ContentFrom::Entry:
        // EntryIndex is read without a test, so a check with From set to Entry must have it
        // filled; ChooseContentDirectory sets the two together.
        return "the entry #" + std::to_string(*check.EntryIndex) + " " + Quoted(check.EntryName) + " holds the file";
    case ContentFrom::ScenesFolder:
        return "no entry holds the file; the folder above its Scenes folder";
    case ContentFrom::FilesFolder:
        break;
    }
    return "no entry holds the file, nor a Scenes folder; the file's own folder";
}

} // namespace

std::string SceneText(const SceneCheck &check)
{
    // Pointers are reordered because the check is const; they stay valid since References does not
    // change while the text is built.
    std::vector<const CheckedReference *> ordered;
    for (const CheckedReference &reference : check.References)
        ordered.push_back(&reference);
    // A stable partition keeps the order of gathering within each group: found A, missing B, found
    // C, missing D comes out as B, D, A, C.
    std::stable_partition(ordered.begin(), ordered.end(), [](const CheckedReference *one) { return IsProblem(*one); });
    std::string text;
    for (const CheckedReference *reference : ordered)
        text += StateOf(*reference) + " " + KindName(reference->Reference.Kind) + " " +
                Escaped(reference->Reference.Written) + (reference->Path ? " -> " + Escaped(*reference->Path) : "") +
                " (" + PlaceOf(*reference) + ")\n";
    // The three problem counts can add up to more than the problem lines, since an absent file
    // outside the content directory counts as missing and as outside. Caches, outputs and other
    // files have lines above but enter none of these numbers.
    text += Escaped(check.File) + " (" + check.Format + "): " + std::to_string(CountOf(check, NeededByRender)) +
            " objects and images, " +
            std::to_string(CountOf(check, Missing)) + " missing, " + std::to_string(CountOf(check, Outside)) +
            " outside the content dir, " + std::to_string(CountOf(check, Unanswered)) + " not answering; content dir " +
            Escaped(check.ContentDirectory) + " (" + WhyContent(check) + ")";
    if (!check.PassedOverItems.empty())
        text += "; " + std::to_string(check.PassedOverItems.size()) + " lines or chunks passed over (see --json)";
    return text + "\n";
}

std::string SceneJson(const SceneCheck &check)
{
    // Starting from an array keeps the field an empty array when there are no references.
    Json references = Json::array();
    // An empty exists has three causes: an output, a text that is not a path, or a test without an
    // answer; kind and path tell them apart.
    for (const CheckedReference &reference : check.References)
        references.push_back({{"kind", KindName(reference.Reference.Kind)},
                              {"written", reference.Reference.Written},
                              {"path", OrNull(reference.Path)},
                              {"exists", OrNull(reference.Exists)},
                              {"inside", reference.Inside},
                              {"in", reference.In},
                              {"line", OrNull(reference.Reference.Line)}});
    Json passedOver = Json::array();
    for (const PassedOverIn &item : check.PassedOverItems)
        passedOver.push_back({{"in", item.In},
                              {"line", OrNull(item.Item.Line)},
                              {"text", item.Item.Text}});
    // The index and the name stand or fall together, so an entry with an empty name still differs
    // from no entry at all.
    const Json entry = check.EntryIndex ? Json({{"index", *check.EntryIndex}, {"name", check.EntryName}}) : Json(nullptr);
    const Json document = {{"scene", check.File},
                           {"format", check.Format},
                           {"content_dir", check.ContentDirectory},
                           {"content_from", FromName(check.From)},
                           {"entry", entry},
                           {"references", references},
                           {"missing", CountOf(check, Missing)},
                           {"outside", CountOf(check, Outside)},
                           {"unanswered", CountOf(check, Unanswered)},
                           {"notes", check.Notes},
                           {"passed_over", passedOver}};
    return JsonText(document);
}
