// Template files' bytes and the directories they list.
#include "core/template/dir_template.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ::testing::ElementsAre;
using namespace std::string_literals;
using Dirs = std::vector<std::string>;

// The order counts: reading the example must give these seven in this sequence.
const Dirs Standard = {"Scenes", "Objects", "Images", "Motions", "Envelopes", "Surfaces", "Previews"};

// Checks the writer's bytes directly and then through the reader, so the example cannot drift from
// the format that ReadTemplateDocument accepts.
TEST(ExampleTemplate, IsTwentyTwoLinesEndedWithCrLfAndReadsBackAsTheStandardDirectories)
{
    const std::string bytes = ExampleTemplateBytes();
    std::size_t lines = 0;
    // The search result is assigned inside the condition, and the step of 2 passes the CR LF just
    // found; without it the same break would be found for ever. After the last break the position
    // equals the size, which find accepts and answers with npos.
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += 2)
        ++lines;
    EXPECT_EQ(lines, 22u);
    // rfind with position 0 can match only at the start, so this is a prefix test that does not
    // search the rest.
    EXPECT_EQ(bytes.rfind("DirvaneTemplate 1\r\n; This is a comment.", 0), 0u);
    EXPECT_NE(bytes.find("\r\n\r\n; Default Directories\r\nScenes\r\n"), std::string::npos);
    // "Previews" and its break are 8 + 2 = 10 bytes, so nothing may follow the last directory, not
    // even a blank line.
    EXPECT_EQ(bytes.substr(bytes.size() - 10), "Previews\r\n");
    const TemplateDocument read = ReadTemplateDocument(bytes);
    EXPECT_EQ(read.Failure, std::nullopt);
    EXPECT_EQ(read.Directories, Standard);
}

struct TemplateCase {
    const char *what;
    // A std::string rather than a C string, so that a case can hold NUL bytes.
    std::string bytes;
    // None means that the file is read. Each case with a failure expects an empty list beside it.
    std::optional<TemplateReadFailure> failure;
    Dirs directories;
};

class TemplateFiles : public ::testing::TestWithParam<TemplateCase> {};

// The list is compared on failure too. In "a drive", Scenes is a good line before C:\Jobs, yet the
// result must be empty and not the part read so far.
TEST_P(TemplateFiles, ReadAsTheFormatSays)
{
    const TemplateDocument read = ReadTemplateDocument(GetParam().bytes);
    EXPECT_EQ(read.Failure, GetParam().failure) << GetParam().what;
    EXPECT_EQ(read.Directories, GetParam().directories) << GetParam().what;
}

// Longer than one read of a line. As a directory line it comes back as two directories, 4095 + 905
// = 5000 characters; joined to the header word it makes the file no template.
const std::string Long(5000, 'd');

// Cases with a NUL byte use the s suffix or give the length (18 for the binary bytes), because a
// plain literal converted to a string would end at its first NUL. The lone LF case shows that a
// file has one break style: its first break is CR LF, so the LF after A is an ordinary character
// and "A\nB" is one directory.
INSTANTIATE_TEST_SUITE_P(
    Cases, TemplateFiles,
    ::testing::Values(
        TemplateCase{"lower-case header", "dirvanetemplate 1\r\nScenes\r\n", std::nullopt, {"Scenes"}},
        TemplateCase{"blank lines before the header, version on the next line", "\r\n  \r\nDirvaneTemplate\r\n1 ; v1\r\nA\r\n",
                     std::nullopt, {"A"}},
        TemplateCase{"a comment first", "; notes\r\nDirvaneTemplate 1\r\nA\r\n", TemplateReadFailure::NotATemplate, {}},
        TemplateCase{"version 2", "DirvaneTemplate 2\r\nA\r\n", TemplateReadFailure::UnsupportedVersion, {}},
        TemplateCase{"no version", "DirvaneTemplate\r\nA\r\n", TemplateReadFailure::UnsupportedVersion, {}},
        TemplateCase{"no version at the end", "DirvaneTemplate", TemplateReadFailure::UnsupportedVersion, {}},
        TemplateCase{"no directory lines", "DirvaneTemplate 1\r\n", std::nullopt, {}},
        TemplateCase{"comments, blanks and duplicates",
                     "DirvaneTemplate 1\r\n \t; indented comment\r\n\r\nScenes ; old\r\n  Images\t\r\nImages\r\n",
                     std::nullopt, {"Scenes ; old", "Images", "Images"}},
        TemplateCase{"relative forms", "DirvaneTemplate 1\r\n\\Jobs\r\nScenes/Test\r\nScenes\\Deep\\Er\r\n",
                     std::nullopt, {"\\Jobs", "Scenes/Test", "Scenes\\Deep\\Er"}},
        TemplateCase{"a drive", "DirvaneTemplate 1\r\nScenes\r\nC:\\Jobs\r\n", TemplateReadFailure::AbsolutePath, {}},
        TemplateCase{"a colon anywhere", "DirvaneTemplate 1\r\nx:y\r\n", TemplateReadFailure::AbsolutePath, {}},
        TemplateCase{"a server", "DirvaneTemplate 1\r\n\\\\srv\\share\r\n", TemplateReadFailure::AbsolutePath, {}},
        TemplateCase{"LF breaks", "DirvaneTemplate 1\nA\nB/C\n", std::nullopt, {"A", "B/C"}},
        TemplateCase{"CR breaks", "DirvaneTemplate 1\rA\rB/C\r", std::nullopt, {"A", "B/C"}},
        TemplateCase{"CR LF breaks", "DirvaneTemplate 1\r\nA\r\nB/C\r\n", std::nullopt, {"A", "B/C"}},
        TemplateCase{"a lone LF inside a CR LF line", "DirvaneTemplate 1\r\nA\nB\r\nC\r\n", std::nullopt,
                     {"A\nB", "C"}},
        TemplateCase{"a last line without a break", "DirvaneTemplate 1\r\nA\r\nLast", std::nullopt, {"A", "Last"}},
        TemplateCase{"a line of 5000 characters", "DirvaneTemplate 1\r\n" + Long + "\r\n", std::nullopt,
                     {std::string(4095, 'd'), std::string(905, 'd')}},
        TemplateCase{"a header word of 5000 characters", "DirvaneTemplate" + Long + " 1\r\n",
                     TemplateReadFailure::NotATemplate, {}},
        TemplateCase{"a NUL byte ends its line", "DirvaneTemplate 1\r\nA \0B\r\nC\r\n"s, std::nullopt, {"A", "C"}},
        TemplateCase{"a device's name before a NUL byte", "DirvaneTemplate 1\r\nNUL\0x\r\n"s,
                     TemplateReadFailure::DeviceName, {}},
        TemplateCase{"binary bytes", std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe", 18),
                     TemplateReadFailure::NotATemplate, {}}));

// One directory line, third in its file, between two that are fine.
struct LineCase {
    // The line without surrounding blanks; the test adds two spaces before it and a tab after it.
    std::string line;
    std::optional<TemplateReadFailure> failure;
};

class DirectoryLines : public ::testing::TestWithParam<LineCase> {};

// Those added blanks must be gone from both results: "  NUL\t" is reported as "NUL", and a good
// line is listed without them.
TEST_P(DirectoryLines, AreRefusedWithTheirNumberAndTextWhenTheyCannotBeMadeUnderTheRoot)
{
    const LineCase &c = GetParam();
    const TemplateDocument read =
        ReadTemplateDocument("DirvaneTemplate 1\r\nScenes\r\n  " + c.line + "\t\r\nObjects\r\n");
    EXPECT_EQ(read.Failure, c.failure) << c.line;
    if (c.failure) {
        // Scenes was already read as a good line, but one refused line empties the whole list.
        EXPECT_THAT(read.Directories, ::testing::IsEmpty());
        // Fatal on purpose, since the next lines dereference the optional.
        ASSERT_TRUE(read.FailedLine) << c.line;
        EXPECT_EQ(read.FailedLine->Number, 3u) << c.line;
        EXPECT_EQ(read.FailedLine->Text, c.line);
    } else {
        // A good line is kept as written. "Scenes\..\Objects" passes the check but is not
        // shortened to "Objects".
        EXPECT_EQ(read.Directories, (Dirs{"Scenes", c.line, "Objects"}));
        EXPECT_FALSE(read.FailedLine) << c.line;
    }
}

constexpr auto Device = TemplateReadFailure::DeviceName, Outside = TemplateReadFailure::OutsideRoot,
               Absolute = TemplateReadFailure::AbsolutePath;

// What counts is the depth after each part, not where the path ends. "Scenes\..\..\Scenes" goes 1,
// 0, -1 and is refused although it comes back down, while "Scenes/Test/../../Images" goes 1, 2, 1,
// 0, 1 and passes. Blanks after ".." do not hide it, but "..." is an ordinary name. Device numbers
// run from 1 to 9 here, so COM10 and LPT0 pass.
INSTANTIATE_TEST_SUITE_P(
    Lines, DirectoryLines,
    ::testing::Values(
        // A device's name as any part, in any case, with an extension or blanks.
        LineCase{"NUL", Device}, LineCase{"Scenes\\CON", Device}, LineCase{"Scenes/aux/Test", Device},
        LineCase{"con.txt", Device}, LineCase{"Renders\\LPT9.log", Device}, LineCase{"COM1 \\x", Device},
        LineCase{"Scenes\\CONOUT$", Device},
        // Climbing out of the root, at once or through the parts.
        LineCase{"..", Outside}, LineCase{"..\\Elsewhere", Outside}, LineCase{"../Elsewhere", Outside},
        LineCase{"Scenes\\..\\..\\x", Outside}, LineCase{"./../x", Outside}, LineCase{"Scenes\\.. \\.. \\x", Outside},
        LineCase{"Scenes\\..\\..\\Scenes", Outside},
        // A leading slash climbs one level, as the join takes it.
        LineCase{"/Jobs", Outside}, LineCase{"/", Outside},
        // Absolute: a drive, a colon, a server.
        LineCase{"C:\\Jobs", Absolute}, LineCase{"\\\\srv\\share", Absolute},
        // Fine: names near a device's, "." and ".." that stay inside, a single leading backslash.
        LineCase{"NULL", std::nullopt}, LineCase{"Console", std::nullopt}, LineCase{"COM10", std::nullopt},
        LineCase{"LPT0", std::nullopt}, LineCase{"Scenes\\..\\Objects", std::nullopt},
        LineCase{"Scenes/Test/../../Images", std::nullopt}, LineCase{"./Scenes", std::nullopt},
        LineCase{"Scenes\\.\\Test", std::nullopt}, LineCase{"Scenes\\..", std::nullopt},
        LineCase{"...\\x", std::nullopt}, LineCase{"\\Jobs", std::nullopt},
        LineCase{"Scenes\\\\Test\\", std::nullopt}));

struct NumberCase {
    const char *what;
    std::string bytes;
    // Counted from 1, with header, blank and comment lines included.
    std::size_t number;
    std::string text;
};

class RefusedLineNumbers : public ::testing::TestWithParam<NumberCase> {};

// A file without a refused line stops at the ASSERT, before the optional is dereferenced.
TEST_P(RefusedLineNumbers, CountAsAnEditorCountsInTheFilesOwnBreakStyle)
{
    const TemplateDocument read = ReadTemplateDocument(GetParam().bytes);
    ASSERT_TRUE(read.FailedLine) << GetParam().what;
    EXPECT_EQ(read.FailedLine->Number, GetParam().number) << GetParam().what;
    EXPECT_EQ(read.FailedLine->Text, GetParam().text) << GetParam().what;
}

// In the CR LF case the lines are the header, "A\nB", "C\rD" and "..", so the refused one is 4;
// counting each lone LF or CR would give 6. In the long-line case the first read takes
// TemplateLineLimit characters and the remainder "..\x" is judged as a directory of its own, but
// no break was passed, so its number stays 2.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedLineNumbers,
    ::testing::Values(
        NumberCase{"LF breaks, blank and comment lines counted", "DirvaneTemplate 1\nA\n\n; c\nNUL\n", 5, "NUL"},
        NumberCase{"CR breaks", "DirvaneTemplate 1\rA\r\r; c\rNUL\r", 5, "NUL"},
        NumberCase{"CR LF breaks, a lone LF and a lone CR inside lines",
                   "DirvaneTemplate 1\r\nA\nB\r\nC\rD\r\n..\r\n", 4, ".."},
        NumberCase{"a CR inside an LF line", "DirvaneTemplate 1\nA\rB\n..\n", 3, ".."},
        NumberCase{"the version on the next line, the last line without a break", "\r\nDirvaneTemplate\r\n1\r\nNUL", 4,
                   "NUL"},
        NumberCase{"the rest of a long line, read as the next, still on its line",
                   "DirvaneTemplate 1\r\n" + std::string(TemplateLineLimit, 'd') + "..\\x\r\nA\r\n", 2, "..\\x"}));

// Later breaks of another kind do not change the answer, and a text without any break counts as CR
// LF.
TEST(LineBreakStyles, TheFirstBreakDecides)
{
    EXPECT_EQ(DetectLineBreakStyle("a\nb\r\n"), LineBreakStyle::Lf);
    EXPECT_EQ(DetectLineBreakStyle("a\rb\n"), LineBreakStyle::Cr);
    EXPECT_EQ(DetectLineBreakStyle("a\r\nb\n"), LineBreakStyle::CrLf);
    EXPECT_EQ(DetectLineBreakStyle("no break"), LineBreakStyle::CrLf);
    // A CR as the last byte has no next byte to look at, and must be taken as a lone CR.
    EXPECT_EQ(DetectLineBreakStyle("ends in CR\r"), LineBreakStyle::Cr);
}

} // namespace
