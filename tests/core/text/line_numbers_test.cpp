// Lines of a text: where the line at a position ends, and which line a
// position is on.
#include "core/text/line_numbers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Long texts are searched eight bytes at a time: a line end is found
// wherever it falls among them, the first of several, and none at all
// leaves the text's end.
TEST(LineEnds, AreFoundWhereverTheyFall)
{
    for (const char end : {'\n', '\r'}) {
        for (std::size_t at = 0; at < 20; ++at) {
            std::string text(21, 'x');
            text[at] = end;
            text[20] = '\n';
            EXPECT_EQ(LineEndFrom(text, 0), at) << "a line end at " << at;
            EXPECT_EQ(LineEndFrom(text, at + 1), 20u) << "after a line end at " << at;
        }
    }
    EXPECT_EQ(LineEndFrom(std::string(19, 'x'), 3), 19u);
    EXPECT_EQ(LineEndFrom("ab", 5), 2u);
}

TEST(LineNumbers, CountEveryKindOfLineEnd)
{
    const std::string text = "one\r\ntwo\nthree\rfour";
    EXPECT_EQ(LineNumberAt(text, 0), 1u);
    EXPECT_EQ(LineNumberAt(text, 5), 2u);
    EXPECT_EQ(LineNumberAt(text, 9), 3u);
    EXPECT_EQ(LineNumberAt(text, 15), 4u);
}

} // namespace
