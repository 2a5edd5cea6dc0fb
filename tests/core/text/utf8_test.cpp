// Well-formed UTF-8 and the characters it is made of.
#include "core/text/utf8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Utf8Case {
    const char *What;
    std::string Bytes;
    bool WellFormed;
};

class Utf8Check : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(Utf8Check, TellsWellFormedText)
{
    EXPECT_EQ(IsUtf8(GetParam().Bytes), GetParam().WellFormed) << GetParam().What;
}

// Some literals are split, as in "\xB6" "bs", because a hex escape would take the following b as
// another digit. The refused sequences are near misses: C0 AF spells "/" in two bytes, ED A0 80 is
// U+D800, and F4 90 80 80 is U+110000, one past the last code. The tests are named by index
// because a test name may not hold the blanks in What.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Check,
    ::testing::Values(Utf8Case{"empty", "", true}, Utf8Case{"ASCII", "Z:\\Jobs\\Shot 1", true},
                      Utf8Case{"Latin letters", "J\xC3\xB6" "bs M\xC3\xBCller \xC5\x81\xC3\xB3" "d\xC5\xBA", true},
                      Utf8Case{"CJK", "\xE6\x97\xA5\xE6\x9C\xAC", true},
                      Utf8Case{"a character past the basic plane", "\xF0\x9F\x98\x80", true},
                      Utf8Case{"a code-page o with umlaut", "J\xF6" "bs", false},
                      Utf8Case{"a stray continuation byte", "\x80", false},
                      Utf8Case{"an overlong slash", "\xC0\xAF", false},
                      Utf8Case{"an overlong three-byte form", "\xE0\x80\xAF", false},
                      Utf8Case{"a surrogate", "\xED\xA0\x80", false},
                      Utf8Case{"a code past U+10FFFF", "\xF4\x90\x80\x80", false},
                      Utf8Case{"a sequence cut short", "\xE6\x97", false},
                      Utf8Case{"a code-page text that looks like two characters", "\xC3\xA9\xE9", false}),
    [](const ::testing::TestParamInfo<Utf8Case> &info) { return "Case" + std::to_string(info.index); });

// Long texts are looked at eight bytes at a time: a character that is not
// ASCII, well formed or not, is seen wherever it falls among them.
TEST(Utf8Check, SeesACharacterAtEveryPlaceOfALongText)
{
    // With 24 bytes the places 0 to 19 cover each position in the first two groups of eight, and
    // reach into the third.
    for (std::size_t at = 0; at < 20; ++at) {
        std::string text(24, 'a');
        text[at] = '\xF6';
        EXPECT_FALSE(IsUtf8(text)) << "a code-page byte at " << at;
        // The text grows to 25 bytes here. Erasing the second byte below leaves C3 followed by an
        // "a", which is no continuation byte.
        text.replace(at, 1, "\xC3\xB6");
        EXPECT_TRUE(IsUtf8(text)) << "a two-byte character at " << at;
        text.erase(at + 1, 1);
        EXPECT_FALSE(IsUtf8(text)) << "a character cut short at " << at;
    }
}

TEST(Utf8Characters, AreWalkedWithTheirCodePoints)
{
    const std::string text = "a\xC3\xB6\xE6\x97\xA5\xF0\x9F\x98\x80";
    std::string_view rest = text;
    std::vector<std::uint32_t> codes;
    while (!rest.empty()) {
        const std::size_t length = Utf8CharacterLength(rest);
        // A length of 0 would leave `rest` unchanged and the loop would never end, so it stops the
        // test.
        ASSERT_GT(length, 0u);
        codes.push_back(Utf8CodePoint(rest.substr(0, length)));
        rest.remove_prefix(length);
    }
    EXPECT_EQ(codes, (std::vector<std::uint32_t>{0x61, 0xF6, 0x65E5, 0x1F600}));
}

// "a", "ö" (2 bytes), "日" (3), "😀" (4): a cut at each byte count keeps the
// characters that fit whole.
TEST(Utf8Characters, AreCutOnlyBetweenCharacters)
{
    const std::string text = "a\xC3\xB6\xE6\x97\xA5\xF0\x9F\x98\x80";
    // Indexed by the byte limit. The characters end at 1, 3, 6 and 10, so limits 3 to 5 all keep 3
    // bytes, and a limit of 11, past the end, keeps the whole 10.
    const std::size_t kept[] = {0, 1, 1, 3, 3, 3, 6, 6, 6, 6, 10, 10};
    for (std::size_t most = 0; most < std::size(kept); ++most)
        EXPECT_EQ(Utf8WholeCharactersWithin(text, most), kept[most]) << "at most " << most << " bytes";
}

} // namespace
