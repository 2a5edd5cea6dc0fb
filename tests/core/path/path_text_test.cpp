// The path utilities that work on texts only: joining, roots, components,
// separator edits and trims.
#include "path_buffer.h"

#include <gtest/gtest.h>

#include <span>
#include <string>

namespace {

// One byte of the buffer is kept for the terminator, which leaves 511 characters of text.
constexpr std::size_t MaxPathLength = PathBufferSize - 1;

struct JoinCase {
    const char *base;
    const char *relative;
    const char *joined;
};

void ExpectJoins(std::span<const JoinCase> cases)
{
    for (const auto &c : cases) {
        const char *relative = c.relative ? c.relative : "(null)";
        PathBuffer buffer = BufferHolding(c.base);
        EXPECT_TRUE(JoinPath(buffer, c.relative)) << c.base << " + " << relative;
        EXPECT_STREQ(buffer.data(), c.joined) << c.base << " + " << relative;
    }
}

TEST(JoinPath, JoinsRelativeTextsOntoTheBase)
{
    // A backslash is added unless the base already ends in a separator, and a forward slash there
    // is kept as it is. The bare drive "C:" does get one, so the result lies under the root of the
    // drive. An empty base gets none, which keeps the result relative.
    const JoinCase cases[] = {
        {R"(C:\LW\Content)", "Scenes", R"(C:\LW\Content\Scenes)"},
        {R"(C:\LW\Content\)", "Scenes", R"(C:\LW\Content\Scenes)"},
        {R"(C:\LW\Content/)", "Scenes", R"(C:\LW\Content/Scenes)"},
        {R"(C:\LW)", R"(Scenes\Test)", R"(C:\LW\Scenes\Test)"},
        {"", "Scenes", "Scenes"},
        {"C:", "Scenes", R"(C:\Scenes)"},
        // One leading backslash is neither absolute nor a climb.
        {R"(C:\LW)", R"(\Scenes)", R"(C:\LW\\Scenes)"},
        // Dots inside the text are left alone.
        {R"(C:\LW)", R"(Scenes\..\Objects)", R"(C:\LW\Scenes\..\Objects)"},
    };
    ExpectJoins(cases);
}

TEST(JoinPath, AbsoluteTextReplacesTheBaseAndEmptyTextKeepsIt)
{
    // A colon anywhere makes a text absolute, which is why "x:y" replaces the base although it is
    // no real drive path.
    const JoinCase cases[] = {
        {R"(C:\LW\Content)", R"(D:\Other)", R"(D:\Other)"},
        {R"(C:\LW\Content)", R"(\\srv\share\x)", R"(\\srv\share\x)"},
        {"", R"(D:\Other)", R"(D:\Other)"},
        {R"(C:\LW\Content)", "x:y", "x:y"},
        {R"(C:\LW\Content)", "", R"(C:\LW\Content)"},
        {R"(C:\LW\Content)", nullptr, R"(C:\LW\Content)"},
        {"", "", ""},
    };
    ExpectJoins(cases);
}

TEST(JoinPath, LeadingParentAndSlashPrefixesClimbFromTheBase)
{
    // Each "..\" or "/" at the front takes one component off the base, and the two can be mixed.
    // For "..\/Scenes\Test" on "C:\LW\Content\Sub", the first prefix removes "Sub", the second
    // removes "Content", and the rest is joined to "C:\LW". Repeated separators at the end of the
    // base do not count as components. Climbing past the root is no failure; the surplus prefixes
    // are simply used up.
    const JoinCase cases[] = {
        {R"(C:\LW\Content)", R"(..\Scenes)", R"(C:\LW\Scenes)"},
        {R"(C:\LW\Content\)", R"(..\Scenes)", R"(C:\LW\Scenes)"},
        {R"(C:\LW\Content\\)", R"(..\Scenes)", R"(C:\LW\Scenes)"},
        {R"(C:\LW\Content)", "/Scenes", R"(C:\LW\Scenes)"},
        {R"(C:\LW\Content/)", "/Scenes", R"(C:\LW\Scenes)"},
        {R"(C:\LW\Content\Sub)", R"(..\..\Scenes)", R"(C:\LW\Scenes)"},
        {R"(C:\LW\Content\Sub)", R"(/..\Scenes)", R"(C:\LW\Scenes)"},
        {R"(C:\LW\Content\Sub)", R"(..\/Scenes\Test)", R"(C:\LW\Scenes\Test)"},
        {R"(C:\LW\Content)", R"(..\)", R"(C:\LW\)"},
        // Never above the root.
        {R"(C:\LW\Content)", R"(..\..\..\..\Scenes)", R"(C:\Scenes)"},
        {R"(C:\)", R"(..\Scenes)", R"(C:\Scenes)"},
        {R"(\\srv\share\LW\Content)", R"(..\..\..\Scenes)", R"(\\srv\share\Scenes)"},
        {R"(\\srv\share)", "/Scenes", R"(\\srv\share\Scenes)"},
        {R"(\LW)", R"(..\..\Scenes)", R"(\Scenes)"},
        {R"(LW\Content)", R"(..\..\..\Scenes)", "Scenes"},
    };
    ExpectJoins(cases);
}

TEST(JoinPath, FillsTheBufferToItsLastCharacterAndRefusesMore)
{
    // The base has 3 + 501 = 504 characters, and "\Scenes" adds 7 to reach exactly 511. One more
    // character has to be refused.
    const std::string base = R"(C:\)" + std::string(MaxPathLength - 10, 'a');
    PathBuffer exact = BufferHolding(base);
    EXPECT_TRUE(JoinPath(exact, "Scenes"));
    EXPECT_EQ(std::string(exact.data()), base + R"(\Scenes)");

    PathBuffer tooLong = BufferHolding(base);
    // Whole buffers are compared, so a refused join may not even change bytes after the
    // terminator.
    const PathBuffer before = tooLong;
    EXPECT_FALSE(JoinPath(tooLong, "Scenes1"));
    EXPECT_EQ(tooLong, before);

    // An absolute text would replace the base, but its length has to be checked before the old
    // text is given up.
    const std::string longAbsolute = R"(D:\)" + std::string(MaxPathLength, 'b');
    EXPECT_FALSE(JoinPath(tooLong, longAbsolute.c_str()));
    EXPECT_EQ(tooLong, before);
}

TEST(PathRoot, GivesTheDriveOrServerAndShare)
{
    // A root is written with a closing backslash even where the path has none or has a forward
    // slash. A path without a drive or server has an empty root, and that is still a success.
    const struct {
        const char *path;
        const char *root;
    } cases[] = {
        {R"(C:\LW)", R"(C:\)"},
        {"C:LW", R"(C:\)"},
        {"C:", R"(C:\)"},
        {R"(C:/LW)", R"(C:\)"},
        {R"(\\srv\share\x\y)", R"(\\srv\share\)"},
        {R"(\\srv\share\)", R"(\\srv\share\)"},
        {R"(\\srv\share)", R"(\\srv\share\)"},
        {R"(\\nosuchserver\share\x)", R"(\\nosuchserver\share\)"},
        {R"(\LW)", ""},
        {R"(LW\Scenes)", ""},
        {"", ""},
    };
    for (const auto &c : cases) {
        // Old text in the buffer shows that an empty root really clears it.
        PathBuffer root = BufferHolding("previous");
        EXPECT_TRUE(PathRoot(root, c.path)) << c.path;
        EXPECT_STREQ(root.data(), c.root) << c.path;
    }
}

TEST(PathRoot, RefusesARootThatDoesNotFit)
{
    // The server name fills all 511 characters, so no room is left for the backslash that closes a
    // root.
    const std::string path = R"(\\)" + std::string(MaxPathLength - 2, 's');
    PathBuffer root = BufferHolding("previous");
    const PathBuffer before = root;
    EXPECT_FALSE(PathRoot(root, path.c_str()));
    EXPECT_EQ(root, before);
}

TEST(NextPathPart, PointsJustPastTheNextSeparator)
{
    // A colon counts as a separator, and a backslash right after it is skipped along with it:
    // "C:\LW" gives 3 but "C:LW" gives 2. A colon also takes precedence over an earlier backslash,
    // so "LW\C:x" gives 5, the place after the colon, and not 3.
    const struct {
        const char *position;
        int offset;  // -1 for none
    } cases[] = {
        {R"(LW\Content)", 3}, {"LW/Content", 3}, {R"(a/b\c)", 2},   {R"(a\b/c)", 2}, {R"(\x)", 1},
        {R"(C:\LW)", 3},      {"C:LW", 2},       {R"(LW\C:x)", 5}, {"LW", -1},     {"", -1},
    };
    for (const auto &c : cases) {
        const char *next = NextPathPart(c.position);
        EXPECT_EQ(next ? next - c.position : -1, c.offset) << c.position;
    }
    EXPECT_EQ(NextPathPart(nullptr), nullptr);
}

TEST(LastPathPart, PointsAtTheLastComponentInsideThePath)
{
    // The result points into the given path, so its offset can be measured. A path that ends in a
    // separator or a colon has no last component, and one without either is itself the component,
    // at offset 0.
    const struct {
        const char *path;
        int offset;  // -1 for none
    } cases[] = {
        {R"(C:\LW\New)", 6}, {R"(C:\LW/New)", 6}, {"New", 0},      {"C:New", 2}, {R"(C:\)", -1},
        {"C:", -1},          {R"(C:\LW\)", -1},   {"C:\\LW/", -1}, {"", -1},
    };
    for (const auto &c : cases) {
        const char *last = LastPathPart(c.path);
        EXPECT_EQ(last ? last - c.path : -1, c.offset) << c.path;
    }
    EXPECT_EQ(LastPathPart(nullptr), nullptr);
}

TEST(PathTests, SeparatorEndsAndAbsolutePaths)
{
    // The colon of a bare drive counts as a separator at the end, in line with the way the path is
    // split into parts.
    for (const char *path : {"C:", R"(C:\LW\)", "C:\\LW/", R"(\)"})
        EXPECT_TRUE(EndsWithSeparator(path)) << path;
    for (const char *path : {R"(C:\LW)", "LW", "", static_cast<const char *>(nullptr)})
        EXPECT_FALSE(EndsWithSeparator(path)) << (path ? path : "null");

    // A colon at any place or two leading backslashes make a path absolute. Two forward slashes do
    // not, and a null is simply not absolute.
    for (const char *text : {R"(C:\x)", "x:y", R"(\\srv\x)", "Scenes:"})
        EXPECT_TRUE(IsAbsolutePath(text)) << text;
    for (const char *text : {R"(\x)", "/x", "Scenes/Test", "//srv/x", "", static_cast<const char *>(nullptr)})
        EXPECT_FALSE(IsAbsolutePath(text)) << (text ? text : "null");
}

struct EditCase {
    const char *before;
    const char *after;
};

TEST(EnsureTrailingBackslash, AppendsOneUnlessPresent)
{
    // Only a backslash counts as already present, so a text ending in a forward slash gets one as
    // well, and an empty text becomes a lone backslash.
    const EditCase cases[] = {
        {R"(C:\LW)", R"(C:\LW\)"}, {R"(C:\LW\)", R"(C:\LW\)"}, {"C:\\LW/", "C:\\LW/\\"}, {"", R"(\)"}, {"C:", R"(C:\)"},
    };
    for (const auto &c : cases) {
        PathBuffer buffer = BufferHolding(c.before);
        EXPECT_TRUE(EnsureTrailingBackslash(buffer)) << c.before;
        EXPECT_STREQ(buffer.data(), c.after) << c.before;
    }
}

TEST(EnsureTrailingBackslash, RefusesWhenTheBufferIsFull)
{
    PathBuffer full = BufferHolding(std::string(MaxPathLength, 'a'));
    const PathBuffer before = full;
    EXPECT_FALSE(EnsureTrailingBackslash(full));
    EXPECT_EQ(full, before);

    // This text fills the buffer too, but it already ends in a backslash. Nothing has to be added,
    // so the call succeeds where the one above fails.
    std::string backslashLast(MaxPathLength - 1, 'a');
    backslashLast += '\\';
    PathBuffer endsInBackslash = BufferHolding(backslashLast);
    EXPECT_TRUE(EnsureTrailingBackslash(endsInBackslash));
    EXPECT_EQ(std::string(endsInBackslash.data()).size(), MaxPathLength);
}

TEST(StripTrailingBackslash, RemovesOneBackslashButKeepsADriveRoot)
{
    // Just one backslash goes, so "C:\LW\\" keeps its other one. The exception is for a drive root
    // alone, since "C:" without the backslash means the current directory on that drive. A server
    // and share lose theirs, and a lone backslash becomes an empty text.
    const EditCase cases[] = {
        {R"(C:\)", R"(C:\)"},     {"C:\\LW/", "C:\\LW/"}, {R"(C:\LW\)", R"(C:\LW)"}, {R"(C:\LW\\)", R"(C:\LW\)"},
        {R"(\)", ""},            {"", ""},               {"LW", "LW"},            {R"(\\srv\share\)", R"(\\srv\share)"},
    };
    for (const auto &c : cases) {
        PathBuffer buffer = BufferHolding(c.before);
        StripTrailingBackslash(buffer);
        EXPECT_STREQ(buffer.data(), c.after) << c.before;
    }
}

TEST(Trims, RemoveSpaceTabReturnAndLineFeedOnly)
{
    // Vertical tab and form feed are white space to the C library's isspace but not to these
    // trims, so that row must come back unchanged.
    const struct {
        const char *text;
        const char *leading;
        const char *trailing;
        const char *both;
    } cases[] = {
        {"  \tScenes/Test \r", "Scenes/Test \r", "  \tScenes/Test", "Scenes/Test"},
        {"\n\r\t x y \n", "x y \n", "\n\r\t x y", "x y"},
        {"\vScenes\f", "\vScenes\f", "\vScenes\f", "\vScenes\f"},
        {" \t\r\n ", "", "", ""}, // all white: what is left is an empty view with no data behind it
        {"", "", "", ""},
        {"Scenes", "Scenes", "Scenes", "Scenes"},
    };
    for (const auto &c : cases) {
        // The trims work in place, so each one needs its own copy of the text.
        PathBuffer leading = BufferHolding(c.text);
        TrimLeading(leading);
        EXPECT_STREQ(leading.data(), c.leading);
        PathBuffer trailing = BufferHolding(c.text);
        TrimTrailing(trailing);
        EXPECT_STREQ(trailing.data(), c.trailing);
        PathBuffer both = BufferHolding(c.text);
        TrimWhite(both);
        EXPECT_STREQ(both.data(), c.both);
    }
}

// A buffer whose text has no terminator is refused and left untouched.
TEST(Buffers, WithoutTerminatorAreLeftAlone)
{
    // All six bytes are text, with no null among them. The blank in front and the backslash at the
    // end give the trim and the strip something to remove, so unchanged bytes prove that they did
    // nothing. Neither call has its result checked here, which makes the final comparison the only
    // evidence for them.
    std::array<char, 6> unterminated = {' ', 'C', ':', '\\', 'x', '\\'};
    const auto before = unterminated;
    EXPECT_FALSE(JoinPath(unterminated, "Scenes"));
    EXPECT_FALSE(EnsureTrailingBackslash(unterminated));
    EXPECT_FALSE(MakeDirs(unterminated));
    StripTrailingBackslash(unterminated);
    TrimWhite(unterminated);
    EXPECT_EQ(unterminated, before);
}

}  // namespace
