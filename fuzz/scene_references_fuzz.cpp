// The scene reader on any bytes: it must end without a crash, and every file
// it finds is written on the line it names.  And on scenes written from the
// input: any version, line end, lines and blocks around it, one reference of
// any keyword and path is found once, of its kind, with its text and line.
#include "core/scene/scene_lines.h"
#include "core/scene/scene_references.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Aborts rather than asserts, so that a broken rule stops the fuzzer in builds with NDEBUG too.
void Require(bool holds)
{
    if (!holds)
        std::abort();
}

// What was found stands on its line, as written there.
void RequireFoundOnTheirLines(std::string_view bytes, const FileReading &reading)
{
    std::vector<std::string_view> lines;
    SceneLines cursor(bytes);
    while (const std::optional<SceneLine> line = cursor.Next())
        lines.push_back(line->Text);
    // Text not recognised as a scene must yield neither references nor passed-over items.
    Require(reading.Recognised || (reading.References.empty() && reading.PassedOverItems.empty()));
    for (const FileReference &reference : reading.References) {
        // Line is optional and counts from 1. Its range is checked here because the next statement
        // indexes with it less one.
        Require(!reference.Written.empty() && reference.Line && *reference.Line >= 1 && *reference.Line <= lines.size());
        Require(lines[*reference.Line - 1].find(reference.Written) != std::string_view::npos);
    }
    // A passed-over item must equal its whole line, while a reference need only occur somewhere in
    // its line, beside a keyword or quotes.
    for (const PassedOver &item : reading.PassedOverItems)
        Require(item.Line && *item.Line >= 1 && *item.Line <= lines.size() && lines[*item.Line - 1] == item.Text);
}

// A scene being written, its lines counted.
class SceneWriter {
public:
    SceneWriter(int version, std::string_view end) : End(end)
    {
        Line("LWSC");
        Line(std::to_string(version));
        Line("");
    }

    // After a call, Lines is the number, from 1, of the line just written. WriteReference relies
    // on this to note where the path went.
    void Line(std::string_view text)
    {
        Bytes.append(text).append(End);
        ++Lines;
    }

    std::string Bytes;
    std::size_t Lines = 0;

private:
    // Only a view: the characters of the line end must outlive the writer.
    std::string_view End;
};

// Lines and blocks that name no file, in the shapes real scenes have.
void WriteFiller(SceneWriter &scene, FuzzedDataProvider &input)
{
    constexpr std::array<std::string_view, 12> Lines{
        "FirstFrame 1", "ShowObject 7 -1 0 0 0", "AddNullObject 10000001 Null", "DataOverlayLabel  ",
        "ObjectMotion (unnamed)", "PluginEnabled 0", "BGImage", "NumberOfClips 0", "EndPlugin", "AnimationType 1",
        "  0.5 1 2", ""};
    // The count 99 does not match the nine characters of short.psd, unlike the IMAGEFILE line of
    // WriteReference, so this line must not be found as a reference.
    constexpr std::array<std::string_view, 8> PluginData{
        "BEGIN WORLEY_LABS_PLUGIN", "# a comment", "1.5", "{ Data", "}", "Plugin Inner 1 X", "\"quoted text\"",
        "IMAGEFILE 99 @short.psd"};
    switch (input.ConsumeIntegralInRange(0, 4)) {
    case 0:
        scene.Line(Lines[input.ConsumeIntegralInRange<std::size_t>(0, Lines.size() - 1)]);
        break;
    case 1:
        for (const std::string_view line : {"{ Envelope", "  1", "  Key 0 0 0", "}"})
            scene.Line(line);
        break;
    case 2:
        scene.Line("{ ClipObject \"canada logo2.tga\" flags 0 }");
        break;
    case 3:
        scene.Line("Plugin MasterHandler 1 H/A");
        // The data lines are drawn at random, so a brace or an inner Plugin may stay open. The
        // reader must still find a reference written after EndPlugin.
        for (int count = input.ConsumeIntegralInRange(0, 6); count > 0; --count)
            scene.Line(PluginData[input.ConsumeIntegralInRange<std::size_t>(0, PluginData.size() - 1)]);
        scene.Line("EndPlugin");
        break;
    default:
        for (const std::string_view line : {"{ Clip", "  { Sequence \"f_###.tga\"", "  }", "}"})
            scene.Line(line);
        break;
    }
}

// A path of text bytes (no control byte but the tab), never empty, with
// something other than blanks in it.
std::string PathFrom(FuzzedDataProvider &input)
{
    std::string path = input.ConsumeRandomLengthString(40);
    // Replacing CR and LF keeps the path on one line. The cast keeps bytes from 0x80 up from
    // comparing as negative, so they stay as they are.
    for (char &c : path)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t')
            c = '_';
    // This also holds for an empty string: "" becomes "p", and a single blank becomes a blank and
    // "p".
    if (path.find_first_not_of(" \t") == std::string::npos)
        path += 'p';
    return path;
}

// True when the path's first word is eight hexadecimal digits beginning with 1, as in "10000002
// a.lwo"; "1000000.lwo" fails, being eleven characters long. The size is tested first, so front()
// is not called on the empty word of a path that begins with a blank.
bool IsObjectItemIdShape(std::string_view path)
{
    const std::string_view token = path.substr(0, path.find_first_of(" \t"));
    return token.size() == 8 && token.front() == '1' &&
           token.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
}

// What the reader must report for the one reference written; Line counts from 1, as SceneWriter
// does.
struct Expected {
    ReferenceKind Kind;
    std::string Written;
    std::size_t Line;
};

// Writes one reference in one of the shapes the reader knows.
Expected WriteReference(SceneWriter &scene, FuzzedDataProvider &input, int version)
{
    struct Keyword {
        std::string_view Word;
        ReferenceKind Kind;
    };
    constexpr std::array<Keyword, 12> Keywords{{
        {"LoadObject", ReferenceKind::Object}, {"LoadObjectLayer", ReferenceKind::Object},
        {"BGImage", ReferenceKind::Image}, {"FGImage", ReferenceKind::Image}, {"FGAlphaImage", ReferenceKind::Image},
        {"TextureImage", ReferenceKind::Image}, {"RadiosityCacheFilePath", ReferenceKind::Cache},
        {"SaveRGBImagesPrefix", ReferenceKind::Output}, {"SaveAlphaImagesPrefix", ReferenceKind::Output},
        {"SaveAnimationName", ReferenceKind::Output}, {"SaveANIMFileName", ReferenceKind::Output},
        {"SaveFramestoresComment", ReferenceKind::Output},
    }};
    std::string path = PathFrom(input);
    switch (input.ConsumeIntegralInRange(0, 5)) {
    case 0: {
        const Keyword &keyword = Keywords[input.ConsumeIntegralInRange<std::size_t>(0, Keywords.size() - 1)];
        std::string line(keyword.Word);
        if (keyword.Word == "LoadObjectLayer") {
            line += " " + std::to_string(input.ConsumeIntegralInRange(1, 99));
            // From version 4 on an item id is written every time, below that by chance. Without
            // one, a path whose first word looks like an id would be ambiguous, so it gets a "_"
            // in front: "10000002 a.lwo" becomes "_10000002 a.lwo". The change is made before the
            // path is written and returned, so both agree.
            if (version >= 4 || input.ConsumeBool())
                line += " 1000000" + std::to_string(input.ConsumeIntegralInRange(0, 9));
            else if (IsObjectItemIdShape(path))
                path.insert(0, "_");
        }
        scene.Line(line + " " + path);
        return {keyword.Kind, path, scene.Lines};
    }
    case 1:
    case 2: {
        // Quotes cannot be escaped inside a quoted value.
        for (char &c : path)
            if (c == '"')
                c = '\'';
        const std::string quoted = "\"" + path + "\"";
        scene.Line("BGImage");
        if (input.ConsumeBool()) {
            scene.Line("{ Clip { Still " + quoted + " } }");
            return {ReferenceKind::Image, path, scene.Lines};
        }
        scene.Line("{ Clip");
        scene.Line("  { Still");
        scene.Line("    " + quoted);
        const std::size_t line = scene.Lines;
        scene.Line("  }");
        scene.Line("}");
        return {ReferenceKind::Image, path, line};
    }
    case 3:
    case 4: {
        for (char &c : path)
            if (c == '"')
                c = '\'';
        // The same kind of clip inside a plug-in's block, where no BGImage line introduces it.
        scene.Line("Plugin EnvironmentHandler 1 LW_ImageWorld");
        scene.Line("{ Clip");
        scene.Line("  { Still \"" + path + "\"");
        const std::size_t line = scene.Lines;
        scene.Line("  }");
        scene.Line("}");
        scene.Line("EndPlugin");
        return {ReferenceKind::Image, path, line};
    }
    default: {
        scene.Line("Plugin CustomObjHandler 1 Fur");
        // The number is the path's length in bytes. The path is not quoted here, so quote marks in
        // it stay.
        scene.Line("IMAGEFILE " + std::to_string(path.size()) + " @" + path);
        const std::size_t line = scene.Lines;
        scene.Line("EndPlugin");
        return {ReferenceKind::Image, path, line};
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    RequireFoundOnTheirLines(bytes, ReadSceneReferences(bytes));
    // Arbitrary bytes seldom begin with a scene header, so they are read again behind one to reach
    // the code past it. The two added lines count in the line numbers, hence the check against
    // headed and not bytes.
    const std::string headed = "LWSC\n3\n" + std::string(bytes);
    RequireFoundOnTheirLines(headed, ReadSceneReferences(headed));

    FuzzedDataProvider input(data, size);
    constexpr std::array<std::string_view, 3> Ends{"\r\n", "\n", "\r"};
    const int version = input.ConsumeIntegralInRange(1, 5);
    SceneWriter scene(version, Ends[input.ConsumeIntegralInRange<std::size_t>(0, Ends.size() - 1)]);
    for (int count = input.ConsumeIntegralInRange(0, 8); count > 0; --count)
        WriteFiller(scene, input);
    const Expected expected = WriteReference(scene, input, version);
    for (int count = input.ConsumeIntegralInRange(0, 8); count > 0; --count)
        WriteFiller(scene, input);

    const FileReading reading = ReadSceneReferences(scene.Bytes);
    Require(reading.Recognised && reading.Format == "LWSC " + std::to_string(version) && reading.Notes.empty());
    // Filler that was taken for a reference, or a reference that was missed, fails here, before
    // front() is called on the list.
    Require(reading.References.size() == 1);
    const FileReference &found = reading.References.front();
    // An absent line number compares unequal to the expected one, so it fails as well. Written
    // must match to the byte, including blanks at either end of the path.
    Require(found.Kind == expected.Kind && found.Written == expected.Written && found.Line == expected.Line);
    return 0;
}
