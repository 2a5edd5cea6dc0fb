// What a path names before anything is opened: a device or a file, and
// whether it is complete on its own.
#include "core/path/path_kinds.h"

#include <gtest/gtest.h>

namespace {

// The two answers are independent: "NUL" is a device and not a full path, while a reserved name
// inside a folder on a drive is both.
struct PathKindCase {
    const char *Path;
    bool Device;
    bool Full;
};

class PathKinds : public ::testing::TestWithParam<PathKindCase> {};

TEST_P(PathKinds, TellDevicesFromFilesAndFullPathsFromRelativeOnes)
{
    EXPECT_EQ(IsDevicePath(GetParam().Path), GetParam().Device) << GetParam().Path;
    EXPECT_EQ(IsFullPath(GetParam().Path), GetParam().Full) << GetParam().Path;
}

// A path is full when it depends on no current drive or directory, so "C:Team.cfg" and
// "\Shared\Team.cfg" are not. Reserved port names take a single digit from 1 to 9, which leaves
// COM10 and LPT0 as files. In the device space the end of the path decides: "\\.\C:" is the volume
// itself, but "\\.\Z:\" is the root directory on it and counts as a file path. A reserved last
// component makes even a long-form path a device.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathKinds,
    ::testing::Values(
        // Files, full and relative.
        PathKindCase{R"(C:\Jobs\Dirvane.cfg)", false, true}, PathKindCase{"C:/Jobs/Dirvane.cfg", false, true},
        PathKindCase{R"(C:\Jobs\)", false, true}, PathKindCase{"Dirvane.cfg", false, false},
        PathKindCase{R"(\Shared\Team.cfg)", false, false}, PathKindCase{"C:Team.cfg", false, false},
        PathKindCase{R"(\\server\share\Team.cfg)", false, true},
        // Reserved names, in any folder, with an extension, a colon or trailing blanks.
        PathKindCase{"NUL", true, false}, PathKindCase{"nul.cfg", true, false}, PathKindCase{"COM1:", true, false},
        PathKindCase{R"(C:\Jobs\nul.cfg)", true, true}, PathKindCase{R"(C:\Jobs\CON )", true, true},
        PathKindCase{R"(\\server\share\LPT9)", true, true}, PathKindCase{"COM10", false, false},
        PathKindCase{"LPT0.cfg", false, false},
        // The device space.
        PathKindCase{R"(\\.\COM1)", true, true}, PathKindCase{R"(\\.\pipe\x)", true, true},
        PathKindCase{R"(\\.\PhysicalDrive0)", true, true}, PathKindCase{R"(\\.\C:)", true, true},
        // A drive in the device space or the long form names a file on it.
        PathKindCase{R"(\\.\Z:\Jobs\a.cfg)", false, true}, PathKindCase{"//./Z:/Jobs/a.cfg", false, true},
        PathKindCase{R"(\\?\Z:\Jobs\a.cfg)", false, true}, PathKindCase{R"(\\.\Z:\)", false, true},
        PathKindCase{R"(\\.\Z:\Jobs\nul)", true, true}, PathKindCase{R"(\\?\z:\Jobs\COM1.cfg)", true, true},
        PathKindCase{R"(\\?\UNC\server\share\a.cfg)", false, true},
        PathKindCase{R"(\\?\UNC\server\share\aux)", true, true}),
    [](const ::testing::TestParamInfo<PathKindCase> &info) { return "Case" + std::to_string(info.index); });

struct DeviceNameCase {
    const char *Part;
    bool Device;
};

class DeviceNames : public ::testing::TestWithParam<DeviceNameCase> {};

// The argument is a single path component, not a whole path.
TEST_P(DeviceNames, AreTheReservedNamesWithAnyExtensionOrTrailingBlanks)
{
    EXPECT_EQ(IsDeviceName(GetParam().Part), GetParam().Device) << GetParam().Part;
}

// The name is judged up to its first dot, with blanks before the dot dropped: "Con  .x" is read as
// "Con" and "NUL.tar.gz" as "NUL". A blank in front is part of the name, so " NUL" is an ordinary
// file, and longer words such as "CONSOLE" do not match by their beginning.
INSTANTIATE_TEST_SUITE_P(
    Parts, DeviceNames,
    ::testing::Values(DeviceNameCase{"CON", true}, DeviceNameCase{"con.txt", true}, DeviceNameCase{"Con  .x", true},
                      DeviceNameCase{"PRN", true}, DeviceNameCase{"aux", true}, DeviceNameCase{"NUL.tar.gz", true},
                      DeviceNameCase{"CONIN$", true}, DeviceNameCase{"conout$", true}, DeviceNameCase{"COM9", true},
                      DeviceNameCase{"lpt1.cfg", true}, DeviceNameCase{"COM0", false}, DeviceNameCase{"LPT10", false},
                      DeviceNameCase{"CONSOLE", false}, DeviceNameCase{"NULL", false}, DeviceNameCase{" NUL", false},
                      DeviceNameCase{"", false}),
    [](const ::testing::TestParamInfo<DeviceNameCase> &info) { return "Case" + std::to_string(info.index); });

} // namespace
