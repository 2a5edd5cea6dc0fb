// The settings file's bytes and the document they hold, both ways.
#include "core/settings/settings_document.h"
#include "core/text/utf8.h"
#include "support/settings_bytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

namespace {

using ::testing::ElementsAre;

// Builds one expected entry. std::nullopt stands for a key that is not set, which the comparisons
// tell apart from a value.
SettingsEntry Entry(std::optional<std::string> name, std::int32_t mode, std::optional<std::string> path,
                    std::optional<std::string> envVar = std::nullopt)
{
    // The braces fill SettingsEntry by position, so this depends on its fields being declared as
    // name, mode, path and variable. The path and the variable share a type: swapping those two in
    // the struct would still compile and would quietly exchange them here.
    return {std::move(name), mode, std::move(path), std::move(envVar)};
}

// Compares whole files byte for byte, so a change to key order, indentation, line ends or the
// blank line after the header fails here even if the reader would still accept the result.
TEST(SettingsDocumentWriter, WritesTheExactBytesOfAFullFile)
{
    SettingsDocument document;
    document.QuickIndex = 1;
    document.CreateBase = 2;
    document.CreateTemplate = "C:\\Templates\\Job.txt";
    // One entry with a path alone, one with a variable alone and one with both. An unset path or
    // variable writes no line, while an unset name still writes its key followed by a space.
    document.Entries = {
        Entry("Main Job", 0, "C:\\LW\\Main Job"),
        Entry(std::nullopt, 1, std::nullopt, "LW_CONTENT"),
        Entry("Both", 0, "D:\\Both", "BOTH_VAR"),
    };
    EXPECT_EQ(WriteSettingsDocument(document),
              "KXV_DVNCFG 0\r\n"
              "\r\n"
              "SkiptoEntry 1\r\n"
              "CreateBase 2\r\n"
              "CreateTemplate C:\\Templates\\Job.txt\r\n"
              "Entry {\r\n  Name Main Job\r\n  Mode 0\r\n  Path C:\\LW\\Main Job\r\n}\r\n"
              "Entry {\r\n  Name \r\n  Mode 1\r\n  EnvVar LW_CONTENT\r\n}\r\n"
              "Entry {\r\n  Name Both\r\n  Mode 0\r\n  Path D:\\Both\r\n  EnvVar BOTH_VAR\r\n}\r\n");
}

// The header line and its blank line make two of the four. UseRemotePath is a bare word without a
// value; it turns the redirection on, and RemotePath only says where it leads.
TEST(SettingsDocumentWriter, WritesARedirectionAsFourLines)
{
    SettingsDocument document;
    document.RemotePath = "\\\\server\\share\\Dirvane-Shared.cfg";
    document.UseRemotePath = true;
    EXPECT_EQ(WriteSettingsDocument(document), SettingsHeader + "RemotePath \\\\server\\share\\Dirvane-Shared.cfg\r\n"
                                                                "UseRemotePath\r\n");
}

// Compares whole documents, so any value the writer and the reader treat differently shows up, as
// would a failure set on the way back.
TEST(SettingsDocumentReader, ReadsBackWhatWasWritten)
{
    SettingsDocument document;
    document.QuickIndex = 0;
    document.CreateBase = 1;
    document.CreateTemplate = "Job.txt";
    // Values that careless parsing would damage: spaces around a name, a space and a closing
    // backslash in a path, and a tab within a name. The middle entry has no name and must come
    // back unset, not as an empty string.
    document.Entries = {Entry("  padded name  ", 0, "C:\\A B\\"), Entry(std::nullopt, 2, "C:\\Kept", "V"),
                        Entry("tab\tinside", 1, std::nullopt, "LW")};
    EXPECT_EQ(ReadSettingsDocument(WriteSettingsDocument(document)), document);
}

TEST(SettingsDocumentReader, AcceptsLineFeedsAloneAndKeysInAnyCase)
{
    // The magic word is matched without regard to case too, and so is every key below it. The
    // values keep their case: "One" and "X" come back as written.
    const SettingsDocument document = ReadSettingsDocument("kxv_dvncfg 0\n\nskiptoentry 2\ncreatebase 1\n"
                                                           "ENTRY {\n  NAME One\n  mode 1\n  envvar X\n}\n");
    EXPECT_EQ(document.Failure, std::nullopt);
    EXPECT_EQ(document.QuickIndex, 2);
    EXPECT_EQ(document.CreateBase, 1);
    EXPECT_THAT(document.Entries, ElementsAre(Entry("One", 1, std::nullopt, "X")));
}

// One file's bytes and the document they must give. Each case runs through both the whole reading
// and the skimming test, so a new case needs to hold for both.
struct ReaderCase {
    const char *what;
    std::string bytes;
    // Compared whole, failure included: a case that expects no failure has to leave Failure unset.
    SettingsDocument expected;
};

// The default empty document suits failures that keep nothing, such as a wrong magic word. A read
// error keeps the values that came before it, so such a case passes them in.
SettingsDocument Failed(SettingsReadFailure failure, SettingsDocument document = {})
{
    document.Failure = failure;
    return document;
}

SettingsDocument WithEntries(std::vector<SettingsEntry> entries)
{
    SettingsDocument document;
    document.Entries = std::move(entries);
    return document;
}

class SettingsReaderCases : public ::testing::TestWithParam<ReaderCase> {};

TEST_P(SettingsReaderCases, ReadsTheFileAsTheReaderRulesSay)
{
    EXPECT_EQ(ReadSettingsDocument(GetParam().bytes), GetParam().expected) << GetParam().what;
}

// Skimming for one entry reads the same file, failure included, and keeps
// that entry alone, at every index and past the last; every entry read
// again from where its reading began is the one the whole reading gave.
TEST_P(SettingsReaderCases, SkimmingKeepsOnlyTheEntryAtTheIndex)
{
    // Measures the skim against the expected document and not against a second reading, so a fault
    // shared by both ways of reading cannot hide.
    const SettingsDocument &full = GetParam().expected;
    // The bound is inclusive to try one index past the last entry, where the skim keeps none. A
    // file without entries still gets one round, at index 0.
    for (std::size_t index = 0; index <= full.Entries.size(); ++index) {
        // Only the entries differ between a skim and a whole reading; the mark, the template, the
        // redirection and the failure stay as they are.
        SettingsDocument expected = full;
        expected.Entries.clear();
        if (index < full.Entries.size())
            expected.Entries.push_back(full.Entries[index]);
        const SettingsDocumentSkim skim = SkimSettingsDocument(GetParam().bytes, index);
        EXPECT_EQ(skim.Document, expected) << GetParam().what << ", entry " << index;
        // The starts cover all the entries read, whichever one is kept. A block that fails is not
        // among them: the read error case has three blocks but two starts. This has to be an
        // ASSERT, since the loop below indexes the starts by entry.
        ASSERT_EQ(skim.EntryStarts.size(), full.Entries.size()) << GetParam().what;
        for (std::size_t i = 0; i < full.Entries.size(); ++i)
            EXPECT_EQ(ReadSettingsEntryAt(GetParam().bytes, skim.EntryStarts[i]), full.Entries[i])
                << GetParam().what << ", entry " << i << " read again";
    }
}

// Longer than the 510 bytes the reader keeps of a value. A reader that took such a word in pieces
// could mistake its tail for a key, which the case ending in "Entry" checks.
const std::string LongWord(600, 'w');

SettingsDocument Quick(std::int32_t index)
{
    SettingsDocument document;
    document.QuickIndex = index;
    return document;
}

SettingsDocument Base(std::int32_t base)
{
    SettingsDocument document;
    document.CreateBase = base;
    return document;
}

// The path is optional because UseRemotePath may stand in a file without a RemotePath line; the
// redirection is then still on, with nowhere to go.
SettingsDocument Redirect(std::optional<std::string> path)
{
    SettingsDocument document;
    document.RemotePath = std::move(path);
    document.UseRemotePath = true;
    return document;
}

// A mark, a template and two entries, written with CR LF.
const std::string TwoEntries = SettingsHeader + "SkiptoEntry 1\r\nCreateTemplate Job.txt\r\n" +
                               EntryBlock("One", 0, "C:\\One") + EntryBlock("Two", 1, nullptr, "TWO");

// What TwoEntries must read as, whatever its line ends. The cases that spell the same file out by
// hand expect this too, so a change to the values has to be made in all of them.
SettingsDocument TwoEntriesRead()
{
    SettingsDocument document = Quick(1);
    document.CreateTemplate = "Job.txt";
    document.Entries = {Entry("One", 0, "C:\\One"), Entry("Two", 1, std::nullopt, "TWO")};
    return document;
}

// Integers follow C's prefixes: 010 gives 8, 0x10 gives 16, and a version of 0x0 passes as 0.
// 2147483648 is one more than a 32-bit signed integer holds, so it is a read error, as is a mode
// of x; a number missing at the end of the file merely leaves its value unset. A word that is no
// key is skipped alone, so "Foo Name x" still sets the name to x.
INSTANTIATE_TEST_SUITE_P(Files, SettingsReaderCases,
                         ::testing::Values(ReaderCase{"empty file", "", Failed(SettingsReadFailure::NotASettingsFile)},
                                           ReaderCase{"wrong magic word", "DIRVANE 0\r\n",
                                                      Failed(SettingsReadFailure::NotASettingsFile)},
                                           ReaderCase{"version 1", "KXV_DVNCFG 1\r\n\r\nEntry {\r\n}\r\n",
                                                      Failed(SettingsReadFailure::UnsupportedVersion)},
                                           ReaderCase{"no version", "KXV_DVNCFG",
                                                      Failed(SettingsReadFailure::UnsupportedVersion)},
                                           ReaderCase{"version written 0x0", "KXV_DVNCFG 0x0\r\n", {}},
                                           ReaderCase{"read error after two entries",
                                                      SettingsHeader + "Entry {\r\n  Name A\r\n}\r\nEntry {\r\n  Name "
                                                                       "B\r\n}\r\nEntry {\r\n  Mode x\r\n}\r\n",
                                                      Failed(SettingsReadFailure::ReadError,
                                                             WithEntries({Entry("A", 0, std::nullopt),
                                                                          Entry("B", 0, std::nullopt)}))},
                                           ReaderCase{"unknown words pass one at a time",
                                                      SettingsHeader + "Entry {\r\n  Foo Name x\r\n}\r\n",
                                                      WithEntries({Entry("x", 0, std::nullopt)})},
                                           ReaderCase{"unknown word in the middle of a line",
                                                      SettingsHeader + "Foo SkiptoEntry 3 bar\r\n", Quick(3)},
                                           ReaderCase{"file ends inside an entry",
                                                      SettingsHeader + "Entry {\r\n  Name Cut\r\n  Path C:\\Cut",
                                                      WithEntries({Entry("Cut", 0, "C:\\Cut")})},
                                           ReaderCase{"a later line of a key wins",
                                                      SettingsHeader +
                                                          "Entry {\r\n  Path C:\\A\r\n  Path C:\\B\r\n}\r\n",
                                                      WithEntries({Entry(std::nullopt, 0, "C:\\B")})},
                                           ReaderCase{
                                               "skipto beyond the catalogue", SettingsHeader + "SkiptoEntry 7\r\nEntry {\r\n}\r\n",
                                               [] {
                                                   // The mark is kept as written, 7 with a single
                                                   // entry: the reader does not check it against the
                                                   // count, so whoever uses it must.
                                                   SettingsDocument d = Quick(7);
                                                   // An empty block is still an entry, with mode 0 and
                                                   // nothing else set.
                                                   d.Entries = {Entry(std::nullopt, 0, std::nullopt)};
                                                   return d;
                                               }()},
                                           ReaderCase{"octal base", SettingsHeader + "CreateBase 010\r\n", Base(8)},
                                           ReaderCase{"hexadecimal base", SettingsHeader + "CreateBase 0x10\r\n",
                                                      Base(16)},
                                           ReaderCase{"negative quick index", SettingsHeader + "SkiptoEntry -1\r\n",
                                                      Quick(-1)},
                                           ReaderCase{
                                               "integer on the next line", SettingsHeader + "SkiptoEntry\r\n4\r\n",
                                               Quick(4)},
                                           ReaderCase{"integer missing at the end", SettingsHeader + "SkiptoEntry", {}},
                                           ReaderCase{"integer too large",
                                                      SettingsHeader + "SkiptoEntry 2147483648\r\n",
                                                      Failed(SettingsReadFailure::ReadError)},
                                           ReaderCase{"trimmed rest-of-line values",
                                                      SettingsHeader +
                                                          "CreateTemplate \t Job.txt \t\r\nRemotePath  S.cfg \r\n",
                                                      [] {
                                                          // Both values lose the spaces and tabs around them,
                                                          // unlike an entry's name, which keeps its padding.
                                                          // RemotePath without UseRemotePath is only stored
                                                          // and does not redirect.
                                                          SettingsDocument d;
                                                          d.CreateTemplate = "Job.txt";
                                                          d.RemotePath = "S.cfg";
                                                          return d;
                                                      }()},
                                           ReaderCase{"redirection stops the file",
                                                      SettingsHeader +
                                                          "RemotePath S.cfg\r\nUseRemotePath\r\nSkiptoEntry 2\r\n",
                                                      Redirect("S.cfg")},
                                           ReaderCase{"redirection without a path",
                                                      SettingsHeader + "UseRemotePath\r\n", Redirect(std::nullopt)},
                                           ReaderCase{"a word of 600 characters is no key",
                                                      SettingsHeader + LongWord + "\r\nSkiptoEntry 5\r\n", Quick(5)},
                                           ReaderCase{"a 600-character word that ends like a key",
                                                      SettingsHeader + LongWord + "Entry\r\n",
                                                      {}}));

// Old Macintosh files end their lines in a carriage return alone; a file
// edited on several systems mixes the three line ends; Notepad starts UTF-8
// with a byte-order mark.
INSTANTIATE_TEST_SUITE_P(
    LineEnds, SettingsReaderCases,
    ::testing::Values(
        ReaderCase{"carriage returns alone", WithLineEnds(TwoEntries, "\r"), TwoEntriesRead()},
        ReaderCase{"line feeds alone", WithLineEnds(TwoEntries, "\n"), TwoEntriesRead()},
        ReaderCase{"CR, CR LF and LF mixed",
                   "KXV_DVNCFG 0\r\n\nSkiptoEntry 1\rCreateTemplate Job.txt\n"
                   "Entry {\r  Name One\r\n  Mode 0\n  Path C:\\One\r}\n"
                   "Entry {\n  Name Two\r\r\n  Mode 1\r\n  EnvVar TWO\n\r}\r\n",
                   TwoEntriesRead()},
        ReaderCase{"a carriage return ends a value in a file of line feeds",
                   SettingsHeader + "CreateTemplate Job.txt\rSkiptoEntry 1 x\rEntry {\n  Name One\r  Mode 0\r"
                                    "  Path C:\\One\n}\nEntry {\r  Name Two\r  Mode 1\rEnvVar TWO\r}\r",
                   TwoEntriesRead()},
        ReaderCase{"a byte-order mark before the magic word", std::string(Utf8ByteOrderMark) + TwoEntries,
                   TwoEntriesRead()},
        ReaderCase{"a byte-order mark and carriage returns alone",
                   std::string(Utf8ByteOrderMark) + WithLineEnds(TwoEntries, "\r"), TwoEntriesRead()},
        ReaderCase{"two byte-order marks", std::string(Utf8ByteOrderMark) + std::string(Utf8ByteOrderMark) + TwoEntries,
                   Failed(SettingsReadFailure::NotASettingsFile)},
        ReaderCase{"a byte-order mark later in the file is part of a word",
                   SettingsHeader + std::string(Utf8ByteOrderMark) + "SkiptoEntry 1\r\nCreateBase 2\r\n", Base(2)}));

// The entry count and the failure are stated apart, since a refused file must report no entries
// however many blocks it holds.
struct LimitCase {
    const char *what;
    std::size_t blocks;
    std::optional<SettingsReadFailure> failure;
    std::size_t entriesRead;
};

// A file of more entry blocks than any catalogue is refused whole, read or
// skimmed: none of its values is kept.
TEST(SettingsDocumentReader, RefusesAFileOfMoreEntriesThanTheLimit)
{
    // The limit itself is still accepted; the first block past it refuses the file.
    const LimitCase cases[] = {
        {"as many blocks as the limit", SettingsEntryLimit, std::nullopt, SettingsEntryLimit},
        {"one block more", SettingsEntryLimit + 1, SettingsReadFailure::TooManyEntries, 0},
        {"many more", 3 * SettingsEntryLimit, SettingsReadFailure::TooManyEntries, 0},
    };
    for (const LimitCase &c : cases) {
        // The mark and the base stand before the blocks, so they have been passed by the time the
        // limit is exceeded. That makes the check below meaningful: a refusal has to drop values
        // already read, where a read error would keep them.
        std::string bytes = SettingsHeader + "SkiptoEntry 0\r\nCreateBase 1\r\n";
        for (std::size_t i = 0; i < c.blocks; ++i)
            bytes += "Entry {\n}\n";
        const SettingsDocument read = ReadSettingsDocument(bytes);
        EXPECT_EQ(read.Failure, c.failure) << c.what;
        EXPECT_EQ(read.Entries.size(), c.entriesRead) << c.what;
        EXPECT_EQ(read.QuickIndex.has_value(), !c.failure) << c.what;
        // Skimming keeps one entry at most, so it has to count the blocks to see the limit. On
        // refusal the starts must go as well as the entry.
        const SettingsDocumentSkim skim = SkimSettingsDocument(bytes, 0);
        EXPECT_EQ(skim.Document.Failure, c.failure) << c.what;
        EXPECT_EQ(skim.EntryStarts.size(), c.entriesRead) << c.what;
        EXPECT_EQ(skim.Document.Entries.size(), c.failure ? 0u : 1u) << c.what;
    }
}

// A line longer than the line buffer is cut before the character the
// buffer's end would split, and the rest of the line is dropped: nothing past
// the cut is read as a key, and the reader says which lines it cut.
struct CutCase {
    const char *what;
    std::string lines; // after the header and an "Entry {" line (line 4 on)
    SettingsDocument expected;
    std::vector<std::size_t> cutLines;
};

TEST(SettingsDocumentReader, CutsAnOverLongLineBetweenCharactersAndDropsItsRest)
{
    const std::string e = "\xC3\xA9"; // é, two bytes
    std::string manyE;
    // 300 characters of two bytes make 600 bytes, well past the 510 that are kept.
    for (int i = 0; i < 300; ++i)
        manyE += e;
    // Five bytes too long, so the cut falls inside the run of c and leaves exactly c510.
    const std::string c515(515, 'c');
    const std::string c510(510, 'c');
    SettingsDocument templateCut = WithEntries({Entry("A", 0, std::nullopt)});
    // 510 bytes are 255 whole characters here, so the cut needs no step back.
    templateCut.CreateTemplate = manyE.substr(0, 510);
    const CutCase cases[] = {
        {"a name of 509 a and a two-byte character", "  Name " + std::string(509, 'a') + e + "\r\n}\r\n",
         WithEntries({Entry(std::string(509, 'a'), 0, std::nullopt)}), {4}},
        {"a name of 510 bytes is whole", "  Name " + c510 + "\r\n}\r\n", WithEntries({Entry(c510, 0, std::nullopt)}), {}},
        {"a name followed by a closing brace and another entry on its line",
         "  Name " + c515 + " } Entry { Name Injected\r\n  Mode 1\r\n}\r\n", WithEntries({Entry(c510, 1, std::nullopt)}), {4}},
        {"a name followed by a mode that cannot be read", "  Name " + c515 + " Mode x\r\n}\r\n",
         WithEntries({Entry(c510, 0, std::nullopt)}), {4}},
        {"a template of 300 two-byte characters", "  Name A\r\n}\r\nCreateTemplate " + manyE + "\r\n", templateCut,
         {6}},
    };
    for (const CutCase &c : cases) {
        // A fresh list for each case, so the lines cut in one cannot show up in the next.
        std::vector<std::size_t> cutLines;
        const SettingsDocument read = ReadSettingsDocument(SettingsHeader + "Entry {\r\n" + c.lines, &cutLines);
        EXPECT_EQ(read, c.expected) << c.what;
        EXPECT_EQ(cutLines, c.cutLines) << c.what;
    }
}

// 510 bytes is the longest value that survives a save and a reading; with one more, the reader
// would cut it and the documents would differ. The path is held to the same length as the name.
TEST(SettingsDocumentReader, ANameOf510CharactersRoundTrips)
{
    SettingsDocument document = WithEntries({Entry(std::string(510, 'n'), 0, std::string(510, 'p'))});
    EXPECT_EQ(ReadSettingsDocument(WriteSettingsDocument(document)), document);
}

} // namespace
