// Texts between UTF-8 and the system: case folding and the ANSI code page.
#include "os/os_services.h"

#include "support/wide_text.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <cstdio>
#include <optional>
#include <string>

namespace {

struct FoldCase {
    std::string Text;
    std::string Upper;
};

TEST(OsText, FoldsToUpperCaseForComparisons)
{
    const FoldCase cases[] = {
        {"c:\\lw\\Content", "C:\\LW\\CONTENT"},
        {"", ""},
        {"jöbs", "JÖBS"},
        {"müller", "MÜLLER"},
        {"łódź", "ŁÓDŹ"},
        {"日本", "日本"},
        {"a\xf0\x9f\x98\x80z", "A\xf0\x9f\x98\x80Z"}, // a character beyond the 16-bit range
        {"bad \xff byte", "bad \xff byte"},             // not UTF-8: unchanged
        {"cut \xc3", "cut \xc3"},
    };
    for (const FoldCase &c : cases)
        EXPECT_EQ(UpperCase(c.Text), c.Upper) << c.Text;
}

TEST(OsText, ConvertsTheSystemCodePageToUtf8)
{
    EXPECT_EQ(Utf8FromSystemText("C:\\LW\\Job 1"), "C:\\LW\\Job 1");
    EXPECT_EQ(Utf8FromSystemText(""), "");
    if (GetACP() != 1252)
        GTEST_SKIP() << "the Western code page's characters need code page 1252, this system has " << GetACP();
    EXPECT_EQ(Utf8FromSystemText("B\xfcro \x80"), "B\xc3\xbcro \xe2\x82\xac");
}

// The text in the code page as this test converts it itself; none when the
// system uses a stand-in character.
std::optional<std::string> InCodePage(const std::wstring &wide)
{
    BOOL usedDefault = FALSE;
    std::string text(wide.size() * 2, '\0');
    const int length = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(), static_cast<int>(wide.size()),
                                           text.data(), static_cast<int>(text.size()), nullptr, &usedDefault);
    if (usedDefault)
        return std::nullopt;
    text.resize(static_cast<std::size_t>(length));
    return text;
}

struct CodePageCase {
    std::string Utf8;
    bool Kept;               // the text has an exact equivalent in code page 1252
    bool AnyCodePage = false; // the answer is the same whatever the system's code page
};

TEST(OsText, GivesTextsInTheSystemCodePageOnlyWhenEveryCharacterIsThere)
{
    const CodePageCase cases[] = {
        {"C:\\LW\\Job 1", true, true},
        {"", true, true},
        {"Jöbs", true},
        {"Caf\xc3\xa9 \xe2\x82\xac", true}, // é and the euro sign
        {"Łódź", false},                   // not "Lodz"
        {"∞", false},                      // not "8"
        {"Z:＼tmp", false},                // a full-width backslash, not "\"
        {"日本", false},
        {"bad \xff byte", false, true}, // not UTF-8
        {"cut \xc3", false, true},
        {"\xed\xa0\x80", false, true}, // a surrogate's encoding is not UTF-8
    };
    for (const CodePageCase &c : cases) {
        if (!c.AnyCodePage && GetACP() != 1252) {
            std::printf("skipped \"%s\": the answer needs code page 1252, this system has %u\n", c.Utf8.c_str(),
                        GetACP());
            continue;
        }
        const std::optional<std::string> text = SystemTextFromUtf8(c.Utf8);
        if (!c.Kept) {
            EXPECT_EQ(text, std::nullopt) << c.Utf8;
            continue;
        }
        EXPECT_EQ(text, InCodePage(Wide(c.Utf8))) << c.Utf8;
    }
    if (GetACP() == 1252) {
        EXPECT_EQ(SystemTextFromUtf8("Jöbs"), "J\xf6" "bs");
    }
}

} // namespace
