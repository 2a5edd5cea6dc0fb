// The image files read from objects of each format, written here chunk by
// chunk, whole, cut short, damaged, or not objects at all.
#include "core/scene/object_references.h"

#include "support/object_bytes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Builds the ISEQ source of a clip. The reader must number the first frame as offset plus start:
// offset 2 and start 1 give 3, padded to three digits as 003, while the listed name carries one #
// for each digit.
std::string Sequence(int digits, int offset, int start, const std::string &prefix, const std::string &suffix)
{
    // The zero byte is added as a char because a "\0" literal would add nothing. A negative offset
    // is stored as its 16-bit pattern, -5 as 65531, and the reader has to take it as signed to
    // arrive at -4 with start 1.
    return Sub("ISEQ", std::string(1, static_cast<char>(digits)) + '\0' + U2(static_cast<std::uint16_t>(offset)) +
                           U2(0) + U2(static_cast<std::uint16_t>(start)) + U2(static_cast<std::uint16_t>(start + 9)) +
                           S0(prefix) + S0(suffix));
}

std::string Surface(const std::string &name, const std::string &subChunks)
{
    // The sub-chunks follow the name directly, so a reader has to get past the name first to find
    // them.
    return Chunk("SURF", S0(name) + subChunks);
}

std::string Clip3(std::uint32_t index, const std::string &source)
{
    // An LWO3 clip is a form, not a chunk, so its index sits in a leading chunk named by four
    // blanks, and the source is a form nested beside FLAG.
    return Form("CLIP", Chunk("    ", U4(index)) + source + Chunk("FLAG", U4(0)));
}

std::string Still3(const std::string &name)
{
    return Form("STIL", Chunk("    ", S0(name)));
}

// Forms nested that deep, the innermost holding the chunks given.
std::string Nested(int depth, const std::string &inner)
{
    // Each level wraps the bytes in one more GRUP form, and depth 0 returns them unchanged. A clip
    // 3 levels down must still be found, while 20 levels pass the limit of 16 and must give a note
    // and no name.
    return depth == 0 ? inner : Form("GRUP", Nested(depth - 1, inner));
}

// One image the reader must list. The rows give these in file order, and the test compares them by
// position.
struct Expected {
    std::string Written;
    // Set for a sequence whose first number is not below zero. Stills, movies and surface images
    // leave it nullopt, as does a sequence that would start at -4.
    std::optional<std::string> FirstFrame;
    // Where the name was found, outer chunk first, as in CLIP STIL or SURF TIMG.
    std::string Chunk;
};

struct ObjectCase {
    // Becomes part of the test's name, so it must be unique and hold letters, digits or
    // underscores and no blanks.
    std::string Name;
    std::string Bytes;
    // Also decides whether the reading must count as recognised, so a row cannot ask for a format
    // and a refusal at once.
    std::string Format; // empty: not an object
    std::vector<Expected> References;
    std::vector<std::string> Notes;      // a part of each note, in order
    std::vector<std::string> PassedOver; // likewise
};

// A failing case is named, not dumped byte by byte.
void PrintTo(const ObjectCase &objectCase, std::ostream *out)
{
    *out << objectCase.Name;
}

const std::string Points = Chunk("PNTS", std::string(12, '\x01'));
const std::string Tags = Chunk("TAGS", S0("Default"));

// The sizes in the notes follow from the bytes built here. In TruncatedInsideAName the first FORM
// declares 28: LWO2 4, CLIP header 8, index 4, STIL header 6, a.png with its null byte 6. The cut
// clip adds 25 after it, so the file holds 53. Of those 25, 17 follow the CLIP header and 7 follow
// the STIL header. Changing a name in such a row changes these numbers too.
std::vector<ObjectCase> Cases()
{
    // An empty name in a CLIP STIL earns a note, but an empty TALP or a RIMG of (none) in a
    // surface means no image and leaves neither a reference nor a note. Passed over sizes are
    // those declared: NEWS with abc counts 3 bytes, while FORM ISEQ counts 12, as the chunk inside
    // it takes 8 for its header, 3 for abc and 1 for the pad byte.
    return {
        {"Lwo2Still", Form("LWO2", Tags + Points + Clip2(1, Sub("STIL", S0("Images/testbars.iff")) + Sub("FLAG", U2(0)))),
         "LWO2", {{"Images/testbars.iff", std::nullopt, "CLIP STIL"}}, {}, {}},
        {"Lwo2SequenceNumberPaddedWithZeros",
         Form("LWO2", Clip2(2, Sequence(3, 2, 1, "C:renders/frame_", ".png") + Sub("TIME", std::string(16, '\0')))),
         "LWO2", {{"C:renders/frame_###.png", "C:renders/frame_003.png", "CLIP ISEQ"}}, {}, {}},
        {"Lwo2SequenceNumberWiderThanItsDigits", Form("LWO2", Clip2(2, Sequence(2, 0, 123, "seq/a b", ""))), "LWO2",
         {{"seq/a b##", "seq/a b123", "CLIP ISEQ"}}, {}, {}},
        {"Lwo2SequenceFirstFrameBelowZero", Form("LWO2", Clip2(2, Sequence(4, -5, 1, "f", ".tga"))), "LWO2",
         {{"f####.tga", std::nullopt, "CLIP ISEQ"}}, {"CLIP 2 ISEQ: the first frame's number, -4, is below zero"}, {}},
        {"Lwo2MovieWithItsLoader",
         Form("LWO2", Clip2(3, Sub("ANIM", S0("movies/intro clip.avi") + S0("AVI(.avi)") + U2(0) + "xy"))), "LWO2",
         {{"movies/intro clip.avi", std::nullopt, "CLIP ANIM"}}, {}, {}},
        {"Lwo2CopyOfAnotherClipNamesNoFile", Form("LWO2", Clip2(4, Sub("XREF", U4(1) + S0("copy")))), "LWO2", {}, {},
         {}},
        {"Lwo2ColourCycledStill", Form("LWO2", Clip2(5, Sub("STCC", U2(2) + U2(9) + S0("C:\\cycle.iff")))), "LWO2",
         {{"C:\\cycle.iff", std::nullopt, "CLIP STCC"}}, {}, {}},
        {"Lwo2UnknownSourcePassedOver", Form("LWO2", Clip2(6, Sub("NEWS", "abc"))), "LWO2", {}, {},
         {"CLIP 6 NEWS, 3 bytes"}},
        {"Lwo2EmptyNameIsNoFile", Form("LWO2", Clip2(7, Sub("STIL", S0("")))), "LWO2", {},
         {"CLIP 7 STIL: the file name is empty"}, {}},
        {"Lwo2ClipTooShortForItsIndex", Form("LWO2", Chunk("CLIP", "")), "LWO2", {}, {"CLIP: too short for its index"},
         {}},
        {"OddChunksAndTheirPadBytes",
         Form("LWO2", Chunk("ODD1", "abc") + Clip2(1, Sub("STIL", S0("x.png")) + Sub("ODD2", "q")) +
                          Clip2(2, Sub("STIL", S0("Q:ASSIMP/y y.jpg")))),
         "LWO2", {{"x.png", std::nullopt, "CLIP STIL"}, {"Q:ASSIMP/y y.jpg", std::nullopt, "CLIP STIL"}}, {}, {}},
        {"LwobSurfaceImages",
         Form("LWOB", Points + Chunk("SRFS", S0("Body")) +
                          Surface("Body", Sub("CTEX", S0("Planar Image Map")) +
                                              Sub("TIMG", S0("C:\\Users\\ACG\\Desktop\\IMAGE2.jpg")) +
                                              Sub("TALP", S0("")) + Sub("RIMG", S0("(none)")) + Sub("SHDR", S0("x.p"))) +
                          Surface("Sky", Sub("RIMG", S0("../../3DS/m_rifl.bmp")) + Sub("TALP", S0("alpha.iff")))),
         "LWOB",
         {{"C:\\Users\\ACG\\Desktop\\IMAGE2.jpg", std::nullopt, "SURF TIMG"},
          {"../../3DS/m_rifl.bmp", std::nullopt, "SURF RIMG"},
          {"alpha.iff", std::nullopt, "SURF TALP"}},
         {}, {}},
        {"LwloSurfaceImage", Form("LWLO", Chunk("LAYR", U2(0) + U2(0)) + Surface("A", Sub("TIMG", S0("wood.iff")))),
         "LWLO", {{"wood.iff", std::nullopt, "SURF TIMG"}}, {}, {}},
        {"LwobSequenceNameKeptAsWritten", Form("LWOB", Surface("A", Sub("TIMG", S0("fire (sequence)")))), "LWOB",
         {{"fire (sequence)", std::nullopt, "SURF TIMG"}}, {"SURF \"A\" TIMG: \"fire (sequence)\" is listed as written"},
         {}},
        {"LwobNameWithoutNullByte", Form("LWOB", Surface("A", Sub("TIMG", "abcd") + Sub("RIMG", S0("r.iff")))), "LWOB",
         {{"r.iff", std::nullopt, "SURF RIMG"}}, {"SURF \"A\" TIMG: a name has no null byte"}, {}},
        {"Lwo3Still",
         Form("LWO3", Chunk("OTAG", "") +
                          Clip3(1, Still3("E:storage/lwo/LWO3/Federation - Interceptor/images/WINDOW_1.jpg")) +
                          Form("SURF", Chunk("    ", S0("Hull")) + Chunk("NODS", "zz"))),
         "LWO3", {{"E:storage/lwo/LWO3/Federation - Interceptor/images/WINDOW_1.jpg", std::nullopt, "CLIP STIL"}}, {},
         {}},
        {"Lwo3ClipInANestedForm", Form("LWO3", Nested(3, Clip3(9, Still3("C:storage/3d/box/cc0.png")))), "LWO3",
         {{"C:storage/3d/box/cc0.png", std::nullopt, "CLIP STIL"}}, {}, {}},
        {"Lwo3OtherSourcesPassedOver", Form("LWO3", Clip3(2, Form("ISEQ", Chunk("    ", "abc")))), "LWO3", {}, {},
         {"FORM ISEQ in CLIP 2, 12 bytes"}},
        {"Lwo3ClipOutsideAFormPassedOver", Form("LWO3", Chunk("CLIP", U4(1) + Sub("STIL", S0("a.png")))), "LWO3", {},
         {}, {"CLIP in FORM LWO3, 16 bytes"}},
        {"Lwo3NestingBounded", Form("LWO3", Nested(20, Clip3(1, Still3("deep.png")))), "LWO3", {},
         {"forms nested more than 16 deep are not read"}, {}},
        {"TruncatedInsideAName",
         Form("LWO2", Clip2(1, Sub("STIL", S0("a.png")))) + "CLIP" + U4(40) + U4(2) + "STIL" + U2(20) + "images/", "LWO2",
         {{"a.png", std::nullopt, "CLIP STIL"}},
         {"the FORM declares 28 bytes after its size, the file holds 53",
          "FORM LWO2: chunk CLIP declares 40 bytes, 17 are there", "CLIP 2: chunk STIL declares 20 bytes, 7 are there",
          "CLIP 2 STIL: a name has no null byte"},
         {}},
        {"FormLongerThanTheFile", Form("LWO2", Clip2(1, Sub("STIL", S0("a.png")))).substr(0, 8) + "LWO2" + Points,
         "LWO2", {}, {"the FORM declares 28 bytes after its size, the file holds 24"}, {}},
        {"BytesTooFewForAChunkHeader", Form("LWO2", Clip2(1, Sub("STIL", S0("a.png")))) + "TAG", "LWO2",
         {{"a.png", std::nullopt, "CLIP STIL"}},
         {"the FORM declares", "FORM LWO2: 3 bytes after the last chunk are too few for a chunk header"}, {}},
        {"HugeDeclaredSize", Form("LWOB", "") + "SURF" + U4(0xFFFFFFF0u) + S0("A") + "TIMG" + U2(0xFFFF), "LWOB", {},
         {"the FORM declares", "FORM LWOB: chunk SURF declares 4294967280 bytes, 8 are there",
          "SURF \"A\": chunk TIMG declares 65535 bytes, 0 are there", "SURF \"A\" TIMG: a name has no null byte"},
         {}},
        {"PngIsNotAnObject", std::string("\x89PNG\r\n\x1a\n", 8) + U4(13) + "IHDR", "", {}, {"does not begin with FORM"},
         {}},
        {"ModoObjectIsNotALightWaveObject", Form("LXOB", Chunk("ITEM", "x")), "", {},
         {"an IFF FORM of type LXOB, not a LightWave object"}, {}},
        {"ShortHeader", std::string("FORM\0\0", 6), "", {}, {"too short for the header of an IFF FORM"}, {}},
    };
}

class ObjectReferences : public ::testing::TestWithParam<ObjectCase> {};

// Checks all a reading holds: format, references, notes and passed over items. Each list must have
// exactly the expected length, so an extra note fails a row just as a missing one does.
TEST_P(ObjectReferences, ListTheImagesNamedAndWhatWasNotRead)
{
    const ObjectCase &expected = GetParam();
    const FileReading reading = ReadObjectReferences(expected.Bytes);

    EXPECT_EQ(reading.Recognised, !expected.Format.empty());
    EXPECT_EQ(reading.Format, expected.Format);
    // Stops the test when the counts differ, since the loop below indexes both lists with one
    // counter.
    ASSERT_EQ(reading.References.size(), expected.References.size());
    for (std::size_t i = 0; i < expected.References.size(); ++i) {
        EXPECT_EQ(reading.References[i].Kind, ReferenceKind::Image);
        EXPECT_EQ(reading.References[i].Written, expected.References[i].Written);
        EXPECT_EQ(reading.References[i].FirstFrame, expected.References[i].FirstFrame);
        EXPECT_EQ(reading.References[i].Chunk, expected.References[i].Chunk);
        // Objects are binary, so a reference from one has no line number, unlike those from a
        // scene.
        EXPECT_FALSE(reading.References[i].Line.has_value());
    }
    ASSERT_EQ(reading.Notes.size(), expected.Notes.size());
    // Notes are matched by a part of their text, so a row may give just "the FORM declares" where
    // the sizes do not matter to it.
    for (std::size_t i = 0; i < expected.Notes.size(); ++i)
        EXPECT_NE(reading.Notes[i].find(expected.Notes[i]), std::string::npos) << reading.Notes[i];
    ASSERT_EQ(reading.PassedOverItems.size(), expected.PassedOver.size());
    for (std::size_t i = 0; i < expected.PassedOver.size(); ++i)
        EXPECT_NE(reading.PassedOverItems[i].Text.find(expected.PassedOver[i]), std::string::npos)
            << reading.PassedOverItems[i].Text;
}

INSTANTIATE_TEST_SUITE_P(Objects, ObjectReferences, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<ObjectCase> &info) { return info.param.Name; });

// Every prefix of an object is read without fault, and never names a file
// the whole object does not.
TEST(ObjectReferencesCut, AtEveryLengthFindOnlyTheWholeFilesNames)
{
    // Holds both a sequence and a still, so the cuts fall inside a prefix, a suffix, a plain name
    // and the headers around them.
    const std::string whole = Form("LWO2", Tags + Clip2(1, Sequence(3, 0, 1, "images/f", ".png")) +
                                               Clip2(2, Sub("STIL", S0("C:storage/b c.jpg"))));
    const FileReading all = ReadObjectReferences(whole);
    // The loop compares with exactly these two names, so it must not start unless both were read.
    ASSERT_EQ(all.References.size(), 2u);
    // Runs from no bytes at all to one byte short of the whole; the complete object is left out
    // because it is not damaged.
    for (std::size_t length = 0; length < whole.size(); ++length) {
        const FileReading part = ReadObjectReferences(whole.substr(0, length));
        // A cut must not go unreported: either the header is incomplete or the FORM declares more
        // bytes than are left.
        EXPECT_FALSE(part.Notes.empty()) << length;
        // A part may list fewer names, even none, but a name cut short, such as C:storage/b, must
        // not appear as if it were whole.
        for (const FileReference &reference : part.References)
            EXPECT_TRUE(reference.Written == all.References[0].Written ||
                        reference.Written == all.References[1].Written)
                << length << ": " << reference.Written;
    }
}

} // namespace
