// The files a scene refers to, read from its lines: every keyword that
// names a file, in each version's shape, with both line ends, and what a
// plug-in's data, a clip not understood or a damaged file leave.
#include "core/scene/scene_references.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// A reference reduced to what a scene row states. The test copies each reference of a reading into
// this shape, so that whole lists can be compared in one step.
struct Found {
    ReferenceKind Kind;
    std::string Written;
    std::size_t Line;

    bool operator==(const Found &) const = default;
};

// GoogleTest finds this through the namespace of Found and prints both lists with it when they
// differ; without it a failure would show raw bytes.
std::ostream &operator<<(std::ostream &out, const Found &found)
{
    // A scoped enum has no stream output of its own, so the kind appears as its number.
    return out << static_cast<int>(found.Kind) << " \"" << found.Written << "\" line " << found.Line;
}

// The scene header (its third line empty, as Layout writes it) and the
// lines after it, which begin at line 4, each ended as asked.
std::string Scene(int version, std::initializer_list<std::string_view> lines, std::string_view end = "\n")
{
    std::string bytes = "LWSC";
    // The line end goes in three times: after LWSC, after the version and once alone for the empty
    // third line. Without the last one, the line numbers expected in the rows would be one too
    // high.
    bytes.append(end).append(std::to_string(version)).append(end).append(end);
    for (const std::string_view line : lines)
        bytes.append(line).append(end);
    return bytes;
}

struct SceneCase {
    // The defaults let a row leave out its last two lists, which then means that nothing may be
    // passed over and no note given. A row that expects notes but no passed over lines has to
    // write {} in between.
    SceneCase(const char *what, std::string bytes, std::vector<Found> references,
              std::vector<std::size_t> passedOverLines = {}, std::vector<std::string> notes = {})
        : What(what), Bytes(std::move(bytes)), References(std::move(references)),
          PassedOverLines(std::move(passedOverLines)), Notes(std::move(notes))
    {
    }

    // Names the row in failure messages; the test's own name is made from the index, because this
    // text holds blanks and commas.
    const char *What;
    std::string Bytes;
    // In a LoadObjectLayer line an item id is told from the path by its shape, eight hex digits
    // beginning with 1. So 1000000a is skipped as an id, while 20000000 light.lwo and 1000000
    // seven.lwo are kept whole as paths, whatever the scene version.
    std::vector<Found> References;
    std::vector<std::size_t> PassedOverLines;
    // A word of each note, in order.
    std::vector<std::string> Notes;
};

void PrintTo(const SceneCase &row, std::ostream *out)
{
    *out << row.What;
}

class SceneReferenceCases : public ::testing::TestWithParam<SceneCase> {};

// Reduces the reading to plain lists and compares these with the row. References and passed over
// lines must match exactly, notes by a part of their text.
TEST_P(SceneReferenceCases, FindsEveryFileTheSceneNames)
{
    const SceneCase &row = GetParam();
    const FileReading reading = ReadSceneReferences(row.Bytes);
    EXPECT_TRUE(reading.Recognised) << row.What;
    std::vector<Found> found;
    for (const FileReference &reference : reading.References) {
        // Sequences in a scene are passed over, not resolved to a frame, so no reference here may
        // carry a first frame.
        EXPECT_FALSE(reference.FirstFrame) << row.What;
        // A missing line number becomes 0, which no row expects as lines start at 4, so it shows
        // up as a mismatch and is not read from an empty optional.
        found.push_back({reference.Kind, reference.Written, reference.Line.value_or(0)});
    }
    EXPECT_EQ(found, row.References) << row.What;
    std::vector<std::size_t> passed;
    for (const PassedOver &item : reading.PassedOverItems)
        passed.push_back(item.Line.value_or(0));
    EXPECT_EQ(passed, row.PassedOverLines) << row.What;
    // Has to end the test on a mismatch, because the loop reads both lists by the row's count.
    ASSERT_EQ(reading.Notes.size(), row.Notes.size()) << row.What;
    for (std::size_t i = 0; i < row.Notes.size(); ++i)
        EXPECT_NE(reading.Notes[i].find(row.Notes[i]), std::string::npos) << row.What << ": " << reading.Notes[i];
}

// Short names for the kinds, so that a row of the table fits its lines.
constexpr ReferenceKind Object = ReferenceKind::Object;
constexpr ReferenceKind Image = ReferenceKind::Image;
constexpr ReferenceKind Cache = ReferenceKind::Cache;
constexpr ReferenceKind Output = ReferenceKind::Output;

// A v3 background image: the keyword's value is the block after it.
const std::string BackgroundBlock = Scene(3, {"BGImage", "{ Clip", "  { Still \"common/128back.tif\"", "  }", "}"});

INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneReferenceCases,
    ::testing::Values(
        SceneCase{"v1 objects with CR LF, spaces and both kinds of path",
                  Scene(1, {"LoadObject OBJECTS\\My Ship\\hull part.lwo", "ObjectMotion (unnamed)",
                            "LoadObject D:\\Devellop\\LTP3-Iinvit\\MoonPlane.lwo"}, "\r\n"),
                  {{Object, "OBJECTS\\My Ship\\hull part.lwo", 4}, {Object, "D:\\Devellop\\LTP3-Iinvit\\MoonPlane.lwo", 6}}},
        SceneCase{"v1 images as the rest of the line",
                  Scene(1, {"BGImage Images\\sky.iff", "FGImage Images\\front.iff", "FGAlphaImage Images\\alpha.iff",
                            "TextureImage Images\\rock.iff"}),
                  {{Image, "Images\\sky.iff", 4}, {Image, "Images\\front.iff", 5}, {Image, "Images\\alpha.iff", 6},
                   {Image, "Images\\rock.iff", 7}}},
        SceneCase{"v3 layers of one object and a neutral absolute path",
                  Scene(3, {"LoadObjectLayer 1 tank/01.lwo", "LoadObjectLayer 2 tank/01.lwo",
                            "LoadObjectLayer 1 I:fra/3D/HellBoy/hellboy_06_render.lwo"}),
                  {{Object, "tank/01.lwo", 4}, {Object, "tank/01.lwo", 5},
                   {Object, "I:fra/3D/HellBoy/hellboy_06_render.lwo", 6}}},
        SceneCase{"v5 layers with item ids, the second id in lower case",
                  Scene(5, {"LoadObjectLayer 1 10000000 Objects/Modules/lab/lab-ext.lwo",
                            "LoadObjectLayer 2 1000000a ../LWO/Quick Draw.lwo"}),
                  {{Object, "Objects/Modules/lab/lab-ext.lwo", 4}, {Object, "../LWO/Quick Draw.lwo", 5}}},
        SceneCase{"the id is told by its shape, whatever the version says",
                  Scene(3, {"LoadObjectLayer 1 10000002 box.lwo"}), {{Object, "box.lwo", 4}}},
        SceneCase{"a v5 line without an id, and paths that only look like one",
                  Scene(5, {"LoadObjectLayer 1 simple_cube.lwo", "LoadObjectLayer 1 20000000 light.lwo",
                            "LoadObjectLayer 1 1000000 seven.lwo"}),
                  {{Object, "simple_cube.lwo", 4}, {Object, "20000000 light.lwo", 5}, {Object, "1000000 seven.lwo", 6}}},
        SceneCase{"LoadObjectLayer lines of no known shape are passed over",
                  Scene(5, {"LoadObjectLayer box.lwo", "LoadObjectLayer 1 10000000", "LoadObjectLayer 1", "LoadObjectLayer"}),
                  {}, {4, 5, 6, 7}},
        SceneCase{"LoadObject is read in later versions too", Scene(5, {"LoadObject simple_cube.lwo"}),
                  {{Object, "simple_cube.lwo", 4}}},
        SceneCase{"blanks after a value are kept, a value of blanks is none",
                  Scene(1, {"LoadObject a b.lwo  ", "BGImage   ", "BGImage", "DataOverlayLabel  "}),
                  {{Object, "a b.lwo  ", 4}}},
        SceneCase{"a v3 background image block", BackgroundBlock, {{Image, "common/128back.tif", 6}}},
        SceneCase{"foreground images as blocks, a Still standing as a line and one on the line after its brace",
                  Scene(3, {"FGImage", "{ Clip", "  Still \"fg one.tga\"", "}", "FGAlphaImage", "{ Clip", "  { Still",
                            "    \"fg alpha.tga\"", "  }", "}"}),
                  {{Image, "fg one.tga", 6}, {Image, "fg alpha.tga", 11}}},
        SceneCase{"an image five blocks deep in a displacement texture",
                  Scene(5, {"DisplacementMaps", "{ TextureBlock", "  { Texture", "    { Image", "      { Clip",
                            "        { Still \"Images/bump map.png\" }", "      }", "    }", "  }", "}"}),
                  {{Image, "Images/bump map.png", 9}}},
        SceneCase{"a clip on one line in clip maps", Scene(3, {"ClipMaps", "{ Clip { Still \"mask.tif\" } }"}),
                  {{Image, "mask.tif", 5}}},
        SceneCase{"the cache and every output, outputs in native form with spaces",
                  Scene(5, {"RadiosityCacheFilePath radiosity.cache", "SaveRGBImagesPrefix I:\\fra\\3D\\raws\\model_",
                            "SaveAlphaImagesPrefix R:\\ISS\\Rev H\\alpha_",
                            "SaveAnimationName D:\\ISS\\revF asbly sequence\\frames\\rtf2_iss_FLY B.avi",
                            "SaveANIMFileName Anims\\a.anim", "SaveFramestoresComment fs_"}),
                  {{Cache, "radiosity.cache", 4}, {Output, "I:\\fra\\3D\\raws\\model_", 5},
                   {Output, "R:\\ISS\\Rev H\\alpha_", 6},
                   {Output, "D:\\ISS\\revF asbly sequence\\frames\\rtf2_iss_FLY B.avi", 7}, {Output, "Anims\\a.anim", 8},
                   {Output, "fs_", 9}}},
        SceneCase{"lone carriage returns end lines too",
                  Scene(1, {"LoadObject a.lwo", "", "SaveRGBImagesPrefix out\\f_"}, "\r"),
                  {{Object, "a.lwo", 4}, {Output, "out\\f_", 6}}},
        SceneCase{"a plug-in's foreign syntax is passed over, its numbers and braces are not, its server is no path",
                  Scene(3, {"Plugin PixelFilterHandler 1 LW_TGA32(.tga)", "BEGIN WORLEY_LABS_PLUGIN", "# a comment",
                            "  1.5 -2 3e-05", "{ Block", "}", "END WORLEY_LABS_PLUGIN", "EndPlugin", "PluginEnabled 0",
                            "LoadObjectLayer 1 after.lwo"}),
                  {{Object, "after.lwo", 13}}, {5, 6, 10}},
        SceneCase{"a plug-in's IMAGEFILE paths: the length counts the path",
                  Scene(3, {"Plugin CustomObjHandler 1 Fur", "IMAGEFILE 33 @I:\\fra\\3D\\tank_pilot\\solalpha.jpg",
                            "IMAGEFILE 9 @a b c.psd  ", "IMAGEFILE 40 @short.psd", "IMAGEFILE 3 @toolong.psd",
                            "EndPlugin"}),
                  {{Image, "I:\\fra\\3D\\tank_pilot\\solalpha.jpg", 5}, {Image, "a b c.psd", 6}}, {7, 8}},
        SceneCase{"a clip inside a plug-in's data, and keywords there belong to the plug-in",
                  Scene(3, {"Plugin EnvironmentHandler 1 LW_ImageWorld", "{ Clip", "  { Still \"sky dome.hdr\"", "  }",
                            "}", "LoadObject not_a_keyword_here.lwo", "EndPlugin"}),
                  {{Image, "sky dome.hdr", 6}}, {9}},
        SceneCase{"an EndPlugin without its Plugin is ignored",
                  Scene(1, {"AnimationType 1", "EndPlugin", "LoadObject after.lwo", "AnimationSaver AVI(.avi)", "0", "1",
                            "EndPlugin", "SaveAnimationName out.avi"}),
                  {{Object, "after.lwo", 6}, {Output, "out.avi", 11}}},
        SceneCase{"image editor clip names are names, not paths",
                  Scene(5, {"ImageEditorData", "NumberOfClips 1", "Clip 0", "{ ClipObject \"canada logo2.tga\" flags 0 }"}),
                  {}},
        SceneCase{"clips that are not stills and image sequence lines are passed over",
                  Scene(3, {"BGImage", "{ Clip", "  { Sequence \"frames/f_###.tga\"", "    1 30", "  }", "}",
                            "ImageSequenceInfo 1 0 30"}),
                  {}, {6, 7, 10}},
        SceneCase{"a quoted value holding a quote, or not closed, is passed over",
                  Scene(3, {"{ Clip", "  { Still \"say \"hi\".tif\" }", "  Still \"open.tif", "  Still \"\"", "}"}), {},
                  {5, 6}},
        SceneCase{"a v1 motion with a name is passed over", Scene(1, {"ObjectMotion walk.mot", "LightMotion (unnamed)"}),
                  {}, {4}},
        SceneCase{"a version above the known ones is read with their keywords",
                  Scene(6, {"LoadObjectLayer 1 10000000 new.lwo"}), {{Object, "new.lwo", 4}}, {},
                  {"scene version 6 is newer than the versions known (1 to 5)"}},
        SceneCase{"a file cut inside a line and a block", BackgroundBlock.substr(0, BackgroundBlock.size() - 7),
                  {{Image, "common/128back.tif", 6}}, {}, {"ends inside 2 blocks", "no line end"}},
        SceneCase{"a file cut inside a quoted value", BackgroundBlock.substr(0, BackgroundBlock.size() - 8), {}, {6},
                  {"ends inside 2 blocks", "no line end"}},
        SceneCase{"a file cut inside a plug-in's data",
                  Scene(3, {"LoadObjectLayer 1 a.lwo", "Plugin MasterHandler 1 H/A", "{ Data"}),
                  {{Object, "a.lwo", 4}}, {}, {"plug-in data begun at line 5"}},
        SceneCase{"binary bytes after the header", Scene(3, {"LoadObject a.lwo", std::string_view("\x01\x00\xff{", 4),
                                                              "\x7f\x02", "LoadObject b.lwo"}),
                  {{Object, "a.lwo", 4}, {Object, "b.lwo", 7}}, {}, {"2 lines hold bytes that are not text"}}),
    [](const ::testing::TestParamInfo<SceneCase> &info) { return "Case" + std::to_string(info.index); });

TEST(SceneReferences, NamesTheFormatOfAScene)
{
    // A scene of nothing but its header is still a scene. With CR LF ends, the version must be
    // read without the carriage return, or the format would not equal LWSC 5.
    const FileReading reading = ReadSceneReferences(Scene(5, {}, "\r\n"));
    EXPECT_TRUE(reading.Recognised);
    EXPECT_EQ(reading.Format, "LWSC 5");
    // Having no content is not worth a note, and neither is the empty third line.
    EXPECT_TRUE(reading.Notes.empty());
}

// Paths are compared as bytes, so a reader that converted or checked the encoding would fail here.
TEST(SceneReferences, KeepsTheBytesOfAnyEncoding)
{
    const std::string utf8 = "Bilder/M\xC3\xBCller.tif";
    // The same name with its umlaut as the single byte FC, which is not valid UTF-8. It must
    // neither be replaced nor make the line count as binary.
    const std::string codePage = "Bilder/M\xFCller.tif";
    // One name comes as the rest of a line and the other in quotes, so both ways of reading a
    // value are covered. The joined strings are temporaries that live until this statement ends,
    // by which time Scene has copied them.
    const FileReading reading =
        ReadSceneReferences(Scene(5, {"BGImage " + utf8, "{ Clip { Still \"" + codePage + "\" } }"}));
    ASSERT_EQ(reading.References.size(), 2u);
    EXPECT_EQ(reading.References[0].Written, utf8);
    EXPECT_EQ(reading.References[1].Written, codePage);
}

// A plug-in's data of many lines not understood costs a bounded list; the
// lines past it are counted.
TEST(SceneReferences, ListsAThousandLinesPassedOverAndCountsTheRest)
{
    std::string bytes = Scene(3, {"Plugin MasterHandler 1 Big"});
    for (int i = 0; i < 1500; ++i)
        bytes += "word\n";
    bytes += "EndPlugin\nLoadObjectLayer 1 last.lwo\n";
    const FileReading reading = ReadSceneReferences(bytes);
    // The list stops at its bound of 1000 items, however many lines follow.
    EXPECT_EQ(reading.PassedOverItems.size(), 1000u);
    EXPECT_EQ(reading.PassedOverItems.back().Line, 1004u);
    ASSERT_EQ(reading.Notes.size(), 1u);
    // 1500 lines less the 1000 listed leave 500, told in a single note and not one for each line.
    EXPECT_EQ(reading.Notes[0], "500 more lines passed over, not listed");
    ASSERT_EQ(reading.References.size(), 1u);
    // A full list must not end the reading: the object after the plug-in is still found, and lines
    // past the bound still count towards its number.
    EXPECT_EQ(reading.References[0].Line, 1506u);
}

// A file that must be refused. It needs no expected values, since the test asks the same of every
// row.
struct NotASceneCase {
    const char *What;
    std::string Bytes;
};

void PrintTo(const NotASceneCase &row, std::ostream *out)
{
    *out << row.What;
}

class NotAScene : public ::testing::TestWithParam<NotASceneCase> {};

// A refusal leaves the format and the references empty and gives exactly one note with the reason.
// The note's wording is not checked.
TEST_P(NotAScene, IsNotRecognisedAndSaysWhy)
{
    const FileReading reading = ReadSceneReferences(GetParam().Bytes);
    EXPECT_FALSE(reading.Recognised) << GetParam().What;
    EXPECT_TRUE(reading.Format.empty()) << GetParam().What;
    // The row with the version three has a LoadObject line after it, so this shows that nothing is
    // read once the header fails.
    EXPECT_TRUE(reading.References.empty()) << GetParam().What;
    EXPECT_EQ(reading.Notes.size(), 1u) << GetParam().What;
}

// LWSC must be the very first line, so even one empty line before it refuses the file, and a
// version of ten digits is refused although it is a number. The object row passes its length of 12
// because the literal holds zero bytes and would otherwise end after FORM.
INSTANTIATE_TEST_SUITE_P(Files, NotAScene,
                         ::testing::Values(NotASceneCase{"empty", ""}, NotASceneCase{"a motion file", "LWMO\n3\n"},
                                           NotASceneCase{"an object", std::string("FORM\0\0\0\x0cLWO2", 12)},
                                           NotASceneCase{"no version line", "LWSC"},
                                           NotASceneCase{"a version not a number", "LWSC\nthree\nLoadObject a.lwo\n"},
                                           NotASceneCase{"a version too long", "LWSC\n1234567890\n"},
                                           NotASceneCase{"the keyword not on line 1", "\nLWSC\n3\n"}),
                         [](const ::testing::TestParamInfo<NotASceneCase> &info) {
                             // Test names may not hold blanks, which What does, so the index is
                             // used.
                             return "Case" + std::to_string(info.index);
                         });

} // namespace
