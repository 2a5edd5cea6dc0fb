#include "core/scene/scene_references.h"

#include "core/scene/plugin_data.h"
#include "core/scene/scene_blocks.h"
#include "core/scene/scene_header.h"
#include "core/scene/scene_keywords.h"
#include "core/scene/scene_lines.h"
#include "core/scene/scene_tokens.h"

#include <algorithm>
#include <variant>

namespace {

// Scene text is 8-bit: bytes below 32 other than the tab are no text, and a
// line holding them is damage, not data.
bool HoldsNonText(std::string_view text)
{
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\t'; });
}

bool IsMotionKeyword(std::string_view word)
{
    return word == "ObjectMotion" || word == "LightMotion" || word == "CameraMotion";
}

std::string Plural(std::size_t count, const char *one, const char *many)
{
    return std::to_string(count) + " " + (count == 1 ? one : many);
}

class SceneReader {
public:
    explicit SceneReader(FileReading &reading) : Out(reading) {}

    void Read(const SceneLine &line)
    {
        if (HoldsNonText(line.Text)) {
            if (NonTextLines++ == 0)
                FirstNonTextLine = line.Number;
            return;
        }
        const std::string_view word = LeadingToken(WithoutLeadingBlanks(line.Text));
        if (OutsidePlugin) {
            if (word == "EndPlugin") {
                Blocks = *OutsidePlugin;
                OutsidePlugin.reset();
            } else if (const std::optional<std::string_view> path = ImageFilePath(line.Text)) {
                Refer(ReferenceKind::Image, *path, line);
            } else {
                ReadBlockLine(line, true);
            }
            return;
        }
        if (word == "Plugin") {
            // The plug-in's blocks are its own: those around it are taken
            // back as they were at its EndPlugin.
            OutsidePlugin = Blocks;
            PluginLine = line.Number;
        } else if (word == "EndPlugin") {
            // Real files hold an EndPlugin with no Plugin open.
        } else if (const PathKeyword *keyword = FindPathKeyword(word)) {
            ReadKeywordLine(*keyword, line, word);
        } else if (word == "ImageSequenceInfo") {
            PassOver(line);
        } else if (IsMotionKeyword(word)) {
            const std::string_view name = WithoutTrailingBlanks(AfterSeparator(
                WithoutLeadingBlanks(line.Text).substr(word.size())));
            if (!name.empty() && name != "(unnamed)")
                PassOver(line);
        } else {
            ReadBlockLine(line, false);
        }
    }

    // Notes for what the end of the file leaves unfinished.
    void Finish(const SceneLines &lines)
    {
        if (OutsidePlugin) {
            Out.Notes.push_back("the file ends inside the plug-in data begun at line " + std::to_string(PluginLine) +
                                ", with no EndPlugin: it may have been cut");
            Blocks = *OutsidePlugin;
        }
        if (Blocks.Depth() > 0)
            Out.Notes.push_back("the file ends inside " + Plural(Blocks.Depth(), "block", "blocks") +
                                " not closed, the outermost begun at line " + std::to_string(Blocks.OutermostLine()) +
                                ": it may have been cut");
        if (lines.EndsCut())
            Out.Notes.push_back("the last line has no line end: the file may have been cut inside it");
        if (Unlisted > 0)
            Out.Notes.push_back(Plural(Unlisted, "more line", "more lines") + " passed over, not listed");
        if (NonTextLines > 0)
            Out.Notes.push_back(Plural(NonTextLines, "line holds", "lines hold") +
                                " bytes that are not text, the first line " + std::to_string(FirstNonTextLine) +
                                ": not read, the file may be damaged");
    }

private:
    void ReadKeywordLine(const PathKeyword &keyword, const SceneLine &line, std::string_view word)
    {
        const KeywordValue value = ReadKeywordValue(keyword, WithoutLeadingBlanks(line.Text).substr(word.size()));
        if (value.Result == KeywordValue::Outcome::Path)
            Refer(keyword.Kind, value.Path, line);
        else if (value.Result == KeywordValue::Outcome::NotUnderstood)
            PassOver(line);
    }

    // A line of block syntax: a Still names an image wherever it stands;
    // inside a clip nothing else is understood, and inside a plug-in's data
    // nothing but numbers and braces.
    void ReadBlockLine(const SceneLine &line, bool inPlugin)
    {
        const BlockContent content = Blocks.Read(line.Text, line.Number);
        if (content.OnlyCloses)
            return;
        if (content.Word == "Still") {
            if (content.Value.empty())
                return; // "{ Still" whose value is on the lines after it
            const std::optional<std::string_view> path = QuotedText(content.Value);
            if (!path)
                PassOver(line);
            else if (!path->empty())
                Refer(ReferenceKind::Image, *path, line);
            return;
        }
        if ((content.InClip && content.Word != "Clip") || (inPlugin && !HoldsOnlyNumbers(content)))
            PassOver(line);
    }

    void Refer(ReferenceKind kind, std::string_view written, const SceneLine &line)
    {
        FileReference reference;
        reference.Kind = kind;
        reference.Written = written;
        reference.Line = line.Number;
        Out.References.push_back(std::move(reference));
    }

    // The first lines passed over are listed; past them, a plug-in's data of
    // millions of short lines would cost many times the file's size, so the
    // rest are only counted.
    void PassOver(const SceneLine &line)
    {
        constexpr std::size_t MostListed = 1000;
        if (Out.PassedOverItems.size() < MostListed)
            Out.PassedOverItems.push_back({line.Number, std::string(line.Text)});
        else
            ++Unlisted;
    }

    FileReading &Out;
    BlockTracker Blocks;
    std::optional<BlockTracker> OutsidePlugin; // the blocks around the plug-in whose data is being read
    std::size_t PluginLine = 0;
    std::size_t NonTextLines = 0;
    std::size_t FirstNonTextLine = 0;
    std::size_t Unlisted = 0;
};

} // namespace

FileReading ReadSceneReferences(std::string_view bytes)
{
    FileReading reading;
    SceneLines lines(bytes);
    const std::variant<SceneHeader, std::string> header = ReadSceneHeader(lines);
    if (const std::string *why = std::get_if<std::string>(&header)) {
        reading.Notes.push_back(*why);
        return reading;
    }
    const std::uint32_t version = std::get<SceneHeader>(header).Version;
    reading.Recognised = true;
    reading.Format = SceneFormat(std::get<SceneHeader>(header));
    if (version > NewestKnownSceneVersion || version == 0)
        reading.Notes.push_back("scene version " + std::to_string(version) +
                                (version == 0 ? " is not one of" : " is newer than") +
                                " the versions known (1 to " + std::to_string(NewestKnownSceneVersion) +
                                "); read with the keywords they use");
    SceneReader reader(reading);
    while (const std::optional<SceneLine> line = lines.Next())
        reader.Read(*line);
    reader.Finish(lines);
    return reading;
}
