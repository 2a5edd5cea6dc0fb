#include "scene_gathering.h"

#include "catalogue_file.h"
#include "shown_text.h"
#include "tool_failure.h"
#include "tool_output.h"
#include "which_command.h"

#include "core/path/written_path.h"
#include "core/settings/settings_files.h"
#include "core/scene/object_references.h"
#include "core/scene/scene_references.h"
#include "core/scene/scenes_folder.h"
#include "os/os_services.h"

#include <map>
#include <set>

namespace {

// Larger than any scene or object a studio keeps; a larger file is refused
// unread rather than held in memory whole.
constexpr std::uint64_t SceneByteLimit = std::uint64_t{1} << 30;

// The workers the reads and the tests start with: enough for a local disk,
// whose answers come at once; the wait gives them more while none comes.
constexpr std::size_t FirstWorkers = 8;

std::string FullPathOf(const std::string &given, const char *what)
{
    const std::optional<std::string> full = FullPath(given.c_str());
    const std::optional<std::string> normal = full ? NormalFullPath(*full) : std::nullopt;
    if (!normal)
        throw ToolFailure(ExitWrongUse, Escaped(given) + ": not a path" + what);
    return *normal;
}

// Why the file could not be read: as for a settings file, but a file that
// is not there is said to be so.
std::string Reason(FileFault fault)
{
    return fault == FileFault::NotFound ? "it does not exist" : FaultReason(fault);
}

FileReading ReadAnyFile(std::string_view bytes)
{
    return bytes.starts_with("FORM") ? ReadObjectReferences(bytes) : ReadSceneReferences(bytes);
}

void ChooseContentDirectory(const Invocation &call, SceneCheck &check)
{
    if (call.ContentDirectory) {
        check.ContentDirectory = FullPathOf(*call.ContentDirectory, " (--content)");
        check.From = ContentFrom::Option;
        return;
    }
    const CatalogueFile file = LoadCatalogue(call.SettingsPath, CatalogueUse::Read);
    PrintReadingNotes(file);
    const HoldingEntry holding = FindEntryHolding(file, check.File);
    if (holding.Index) {
        check.ContentDirectory = holding.Directory;
        check.From = ContentFrom::Entry;
        check.EntryIndex = holding.Index;
        check.EntryName = file.Catalogue.Entries.at(*holding.Index).Name.value_or("");
    } else if (const std::optional<std::string> above = FolderAboveScenesFolder(check.File)) {
        check.ContentDirectory = *above;
        check.From = ContentFrom::ScenesFolder;
    } else {
        check.ContentDirectory = check.File.substr(0, check.File.rfind('\\'));
        if (check.ContentDirectory.back() == ':')
            check.ContentDirectory += '\\';
        check.From = ContentFrom::FilesFolder;
    }
}

// The file's references, resolved, as checked references held by `in`.
void Add(SceneCheck &check, const FileReading &reading, const std::string &in)
{
    for (const FileReference &reference : reading.References) {
        CheckedReference checked{reference, in, std::nullopt, std::nullopt, false};
        checked.Path =
            ResolveWrittenPath(check.ContentDirectory, reference.FirstFrame ? *reference.FirstFrame : reference.Written);
        if (checked.Path)
            checked.Inside = PathIsInside(*checked.Path, check.ContentDirectory);
        check.References.push_back(std::move(checked));
    }
    for (const std::string &note : reading.Notes)
        check.Notes.push_back(Escaped(in) + ": " + note);
    for (const PassedOver &item : reading.PassedOverItems)
        check.PassedOverItems.push_back({in, item});
}

// What an object's read gave: its references, or why it could not be read.
struct ObjectLook {
    std::optional<FileReading> Reading;
    FileFault Fault = FileFault::None;
};

// Every object the references load, each once however many items load it,
// read at once on workers; the images they name join the references.  The
// objects whose read did not answer, by their folded paths: their images
// are not known, so they count as not answering whatever their test says.
std::set<std::string> FollowObjects(SceneCheck &check)
{
    std::vector<std::string> objects;
    std::set<std::string> seen;
    for (const CheckedReference &reference : check.References)
        if (reference.Reference.Kind == ReferenceKind::Object && reference.Path &&
            seen.insert(UpperCase(*reference.Path)).second)
            objects.push_back(*reference.Path);
    std::vector<std::function<ObjectLook()>> reads;
    for (const std::string &object : objects)
        reads.push_back([object] {
            ObjectLook look;
            BoundedFileRead read = ReadWholeFileUpTo(object.c_str(), SceneByteLimit);
            look.Fault = read.Fault;
            if (read.Bytes)
                look.Reading = ReadObjectReferences(*read.Bytes);
            return look;
        });
    const std::vector<PendingAnswer<ObjectLook>> looks = PendingAnswer<ObjectLook>::StartAll(std::move(reads), FirstWorkers);
    WaitWhileAnswersCome(looks, AnswerWaitMilliseconds);
    std::set<std::string> unanswered;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const std::optional<ObjectLook> look = looks[i].Result();
        if (!look) {
            unanswered.insert(UpperCase(objects[i]));
            check.Notes.push_back(Escaped(objects[i]) + ": its server gave no answer for 5 seconds; the images it "
                                                        "names are not known");
        } else if (look->Reading && look->Reading->Recognised)
            Add(check, *look->Reading, objects[i]);
        else if (look->Reading)
            check.Notes.push_back(Escaped(objects[i]) + ": not an object; the images it names are not known");
    }
    return unanswered;
}

// Every distinct file the references lead to, outputs aside, tested at once
// on workers: whether a file (not a folder) is there.
void TestFiles(SceneCheck &check, const std::set<std::string> &unreadObjects)
{
    std::map<std::string, std::size_t> testOf;
    std::vector<std::function<bool()>> tests;
    for (const CheckedReference &reference : check.References) {
        if (reference.Reference.Kind == ReferenceKind::Output || !reference.Path)
            continue;
        if (testOf.emplace(UpperCase(*reference.Path), tests.size()).second)
            tests.push_back(
                [path = *reference.Path] { return KindOfPath(path.c_str()) == PathKind::OtherThanDirectory; });
    }
    const std::vector<PendingAnswer<bool>> answers = PendingAnswer<bool>::StartAll(std::move(tests), FirstWorkers);
    WaitWhileAnswersCome(answers, AnswerWaitMilliseconds);
    for (CheckedReference &reference : check.References) {
        if (reference.Reference.Kind == ReferenceKind::Output || !reference.Path)
            continue;
        const std::string folded = UpperCase(*reference.Path);
        reference.Exists = answers[testOf.at(folded)].Result();
        if (reference.Reference.Kind == ReferenceKind::Object && unreadObjects.contains(folded))
            reference.Exists.reset();
    }
}

} // namespace

SceneCheck GatherScene(const Invocation &call)
{
    SceneCheck check;
    check.File = FullPathOf(call.Arguments.at(0), "");
    const BoundedFileRead read = ReadWholeFileWithin(check.File.c_str(), SceneByteLimit, AnswerWaitMilliseconds);
    if (read.TooLargeSize)
        throw ToolFailure(ExitUnreadable, Escaped(check.File) + ": cannot be read (it is larger than 1 GB)");
    if (!read.Bytes)
        throw ToolFailure(ExitUnreadable, Escaped(check.File) + ": cannot be read (" + Reason(read.Fault) + ")");
    const FileReading reading = ReadAnyFile(*read.Bytes);
    if (!reading.Recognised)
        throw ToolFailure(ExitUnreadable, Escaped(check.File) + ": neither a scene nor an object" +
                                              (reading.Notes.empty() ? "" : " (" + reading.Notes.front() + ")"));
    check.Format = reading.Format;
    ChooseContentDirectory(call, check);
    Add(check, reading, check.File);
    const std::set<std::string> unreadObjects = FollowObjects(check);
    TestFiles(check, unreadObjects);
    return check;
}
