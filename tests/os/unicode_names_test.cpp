// Names beyond ASCII in every call, as the UTF-8 texts the program holds:
// Western and Central European letters and CJK characters.
#include "os/os_services.h"

#include "support/scoped_variable.h"
#include "support/scratch_dir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace {

// Puts each of four names through three uses: as a directory, as a file inside a directory of the
// same name, and as part of an environment variable's name and value. Each test compares the text
// that comes back byte for byte with the text that went in.
class NonAsciiNames : public ::testing::TestWithParam<std::string> {
protected:
    ScratchDir scratch;
};

TEST_P(NonAsciiNames, NameDirectoriesThatExistUnderTheirOwnName)
{
    const std::string name = GetParam();
    const std::string directory = scratch.Inside(name);
    EXPECT_FALSE(PathExists(directory.c_str()));
    EXPECT_TRUE(MakeDir(directory.c_str()));
    EXPECT_TRUE(PathExists(directory.c_str()));
    EXPECT_TRUE(PathExists((directory + '\\').c_str()));
    EXPECT_FALSE(MakeDir(directory.c_str()));
    // The listing is checked as well as PathExists: a name garbled on the way to the disk would
    // still be found by a call that garbles it the same way.
    EXPECT_THAT(scratch.Entries(), ElementsAre(name));
}

TEST_P(NonAsciiNames, NameFilesThatAreReadAndReplacedSafely)
{
    const std::string name = GetParam();
    const std::string file = name + "\\" + name + ".cfg";
    ASSERT_TRUE(MakeDir(scratch.Inside(name).c_str()));
    const std::string path = scratch.Inside(file);
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "new " + name + "\r\n")) << "a new target";
    EXPECT_EQ(scratch.Read(file), "new " + name + "\r\n");
    EXPECT_TRUE(PathExists(path.c_str()));
    ASSERT_TRUE(ReplaceFileContents(path.c_str(), "replaced\r\n")) << "an existing target";
    EXPECT_EQ(ReadWholeFile(path.c_str()), "replaced\r\n");
    ASSERT_TRUE(scratch.Write(file, name));
    EXPECT_EQ(ReadWholeFile(path.c_str()), name);
    // The exact listing also fails if either replacement leaves another file beside the target.
    EXPECT_THAT(scratch.Entries(), ElementsAre(name, file));
}

TEST_P(NonAsciiNames, NameEnvironmentVariablesAndTheirValues)
{
    const std::string name = "DIRVANE_" + GetParam();
    const std::string value = "C:\\LW\\" + GetParam();
    const ScopedVariable set(name.c_str(), value.c_str());
    EXPECT_EQ(EnvironmentValue(name.c_str()), value);
    // The terminator is part of the text sought, so a value with anything after it does not match.
    EXPECT_THAT(EnvironmentBlock(), HasSubstr(name + '=' + value + '\0'));
}

INSTANTIATE_TEST_SUITE_P(Names, NonAsciiNames, ::testing::Values("Jöbs", "Müller", "日本", "Łódź"));

} // namespace
