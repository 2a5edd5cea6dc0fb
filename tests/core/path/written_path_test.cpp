// Paths as scene and object files write them, resolved against a content
// directory as Layout resolves them, and the test whether one lies inside.
#include "core/path/written_path.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// A row pairs a path as written with what ResolveWrittenPath must return for it, and the
// parameterised test checks one row per case.
struct Resolution {
    const char *What;
    std::string Written;
    // Holds nullopt where the written path must be refused, which is not the same as an empty
    // result.
    std::optional<std::string> Resolved;
};

class WrittenPaths : public ::testing::TestWithParam<Resolution> {};

constexpr const char *Content = "C:\\Jobs\\Ship";

TEST_P(WrittenPaths, ResolveAsLayoutResolvesThem)
{
    EXPECT_EQ(ResolveWrittenPath(Content, GetParam().Written), GetParam().Resolved) << GetParam().What;
}

// Each .. removes one part and stops at the root: of the four before x.lwo, two take Ship and Jobs
// off C:\Jobs\Ship and the other two do nothing. For a server path the root is the share, so
// \\nas\jobs stays. The NUL row passes its length, 13 bytes, because a string built from the
// literal alone would end at Images/a.
INSTANTIATE_TEST_SUITE_P(
    Forms, WrittenPaths,
    ::testing::Values(
        Resolution{"relative, forward slashes", "Objects/Modules/lab.lwo", "C:\\Jobs\\Ship\\Objects\\Modules\\lab.lwo"},
        Resolution{"relative, backslashes", "et\\dictee_mesh.lwo", "C:\\Jobs\\Ship\\et\\dictee_mesh.lwo"},
        Resolution{"relative with ..", "../LWO/Chasis.lwo", "C:\\Jobs\\LWO\\Chasis.lwo"},
        Resolution{".. past the root stays at the root", "../../../../x.lwo", "C:\\x.lwo"},
        Resolution{"dots and doubled separators", "./Images//a/./b.png", "C:\\Jobs\\Ship\\Images\\a\\b.png"},
        Resolution{"spaces, brackets and an ampersand", "Images/4[0] & co.png", "C:\\Jobs\\Ship\\Images\\4[0] & co.png"},
        Resolution{"no extension", "OBJECTS\\SPACE\\NGateVortexMorph", "C:\\Jobs\\Ship\\OBJECTS\\SPACE\\NGateVortexMorph"},
        Resolution{"neutral absolute", "I:fra/3D/HellBoy/hellboy_06.lwo", "I:\\fra\\3D\\HellBoy\\hellboy_06.lwo"},
        Resolution{"neutral absolute with a slash", "G:/box.lwo", "G:\\box.lwo"},
        Resolution{"native absolute", "D:\\Devellop\\LTP3\\MoonPlane.lwo", "D:\\Devellop\\LTP3\\MoonPlane.lwo"},
        Resolution{"a drive alone", "t:", "t:\\"},
        Resolution{"a server and share", "\\\\nas\\jobs\\Ship/Images/a.png", "\\\\nas\\jobs\\Ship\\Images\\a.png"},
        Resolution{".. never climbs above the share", "\\\\nas\\jobs\\..\\..\\a.png", "\\\\nas\\jobs\\a.png"},
        Resolution{"a leading separator is relative", "/Images/a.png", "C:\\Jobs\\Ship\\Images\\a.png"},
        Resolution{"another device's name", "Macintosh HD:Objects/a.lwo", std::nullopt},
        Resolution{"a server without a share", "\\\\nas", std::nullopt},
        Resolution{"empty", "", std::nullopt},
        Resolution{"a NUL inside", std::string("Images/a\0.png", 13), std::nullopt}),
    [](const ::testing::TestParamInfo<Resolution> &info) { return "Case" + std::to_string(info.index); });

TEST(WrittenPaths, ResolveAgainstAnyFormOfTheContentDirectory)
{
    EXPECT_EQ(ResolveWrittenPath("C:/Jobs/Ship/", "a.lwo"), "C:\\Jobs\\Ship\\a.lwo");
    // A drive root already ends in a separator, so joining must not add a second one.
    EXPECT_EQ(ResolveWrittenPath("C:\\", "a.lwo"), "C:\\a.lwo");
    EXPECT_EQ(ResolveWrittenPath("\\\\nas\\jobs", "a.lwo"), "\\\\nas\\jobs\\a.lwo");
    // A content directory that is itself relative gives nothing to resolve against, so there is no
    // result.
    EXPECT_EQ(ResolveWrittenPath("Jobs\\Ship", "a.lwo"), std::nullopt);
}

TEST(WrittenPaths, AreInsideADirectoryPartByPartWhateverTheirCase)
{
    EXPECT_TRUE(PathIsInside("C:\\Jobs\\Ship\\a.lwo", "C:\\Jobs\\Ship"));
    // A directory counts as inside itself.
    EXPECT_TRUE(PathIsInside("C:\\Jobs\\Ship", "C:\\Jobs\\Ship"));
    EXPECT_TRUE(PathIsInside("c:\\jobs\\SHIP\\Images\\a.png", "C:\\Jobs\\Ship"));
    EXPECT_TRUE(PathIsInside("C:\\a.lwo", "C:\\"));
    // Ships begins with the letters of Ship, so comparing plain prefixes would accept this path;
    // whole parts have to match.
    EXPECT_FALSE(PathIsInside("C:\\Jobs\\Ships\\a.lwo", "C:\\Jobs\\Ship"));
    EXPECT_FALSE(PathIsInside("C:\\Jobs\\a.lwo", "C:\\Jobs\\Ship"));
    EXPECT_FALSE(PathIsInside("D:\\Jobs\\Ship\\a.lwo", "C:\\Jobs\\Ship"));
}

} // namespace
