// The host interface must match Layout's records byte for byte on both
// architectures: every size and offset below is the host's.  A mismatch
// fails the build of this test for the architecture concerned.
#include "layout/host_interface.h"

#include <gtest/gtest.h>

#include <cstddef>

namespace {

#if defined(_WIN64)
// Compares the sizes and field offsets of the host interface's records with fixed figures, one
// column for x86 and one for x64. X64 selects the column through Pick, and the two CHECK macros
// turn each entry into a static_assert, so a wrong layout stops the compiler before there is a
// test to run. The single test at the end covers what layout cannot show: constants, flag bits and
// the packing of a colour. One build checks one architecture, so both have to be built to cover
// both columns.
constexpr bool X64 = true;
#else
constexpr bool X64 = false;
#endif

// The host's figure for this architecture: x86 first, x64 second.
constexpr std::size_t Pick(std::size_t x86, std::size_t x64)
{
    // Must work at compile time, because both macros call it inside a static_assert.
    // CHECK_SIZE(ModuleDescriptor, 24, 40) compares with 24 in a 32-bit build and with 40 in a
    // 64-bit one.
    return X64 ? x64 : x86;
}

#define CHECK_SIZE(type, x86, x64) static_assert(sizeof(type) == Pick(x86, x64), "size of " #type)
// Size alone would miss two equally large fields that changed places, so offsets are checked too.
// The stringized names tell from the build error which record and field moved.
#define CHECK_OFFSET(type, field, x86, x64) \
    static_assert(offsetof(type, field) == Pick(x86, x64), "offset of " #type "." #field)

// Module, servers, tags.
CHECK_SIZE(ModuleDescriptor, 24, 40);
CHECK_OFFSET(ModuleDescriptor, syncWord, 0, 0);
CHECK_OFFSET(ModuleDescriptor, interfaceVersion, 4, 4);
CHECK_OFFSET(ModuleDescriptor, machineWord, 8, 8);
// The words before this pointer end at byte 12. x86 puts the pointer right there; x64 aligns it to
// 8, which leaves four bytes of padding and moves it to 16.
CHECK_OFFSET(ModuleDescriptor, startup, 12, 16);
CHECK_OFFSET(ModuleDescriptor, shutdown, 16, 24);
CHECK_OFFSET(ModuleDescriptor, servers, 20, 32);
CHECK_SIZE(ServerRecord, 16, 32);
CHECK_OFFSET(ServerRecord, className, 0, 0);
CHECK_OFFSET(ServerRecord, serverName, 4, 8);
CHECK_OFFSET(ServerRecord, activate, 8, 16);
CHECK_OFFSET(ServerRecord, tags, 12, 24);
CHECK_SIZE(ServerTag, 8, 16);
CHECK_OFFSET(ServerTag, tag, 4, 8);

// The generic-command record.
CHECK_SIZE(LayoutGeneric, 24, 48);
CHECK_OFFSET(LayoutGeneric, saveScene, 0, 0);
CHECK_OFFSET(LayoutGeneric, loadScene, 4, 8);
CHECK_OFFSET(LayoutGeneric, data, 8, 16);
CHECK_OFFSET(LayoutGeneric, lookup, 12, 24);
CHECK_OFFSET(LayoutGeneric, execute, 16, 32);
// One pointer-sized slot per field: this is the sixth, so it lies at 5 * 4 = 20 or 5 * 8 = 40.
CHECK_OFFSET(LayoutGeneric, evaluate, 20, 40);
// Versions 6 and 7 append two fields.
CHECK_SIZE(LayoutGenericExtended, 32, 64);
// Starts at the exact size of LayoutGeneric, 24 or 48, so the longer record can begin with the
// shorter one.
CHECK_OFFSET(LayoutGenericExtended, commandArguments, 24, 48);
CHECK_OFFSET(LayoutGenericExtended, parsedArguments, 28, 56);

// "Info Messages 2".
CHECK_SIZE(MessageServices, 28, 56);
CHECK_OFFSET(MessageServices, info, 0, 0);
CHECK_OFFSET(MessageServices, error, 4, 8);
CHECK_OFFSET(MessageServices, warning, 8, 16);
CHECK_OFFSET(MessageServices, okCancel, 12, 24);
CHECK_OFFSET(MessageServices, yesNo, 16, 32);
CHECK_OFFSET(MessageServices, yesNoCancel, 20, 40);
CHECK_OFFSET(MessageServices, yesNoAll, 24, 48);
// "Info Messages 3" and "4".
CHECK_SIZE(MessageServicesExtended, 32, 64);
CHECK_OFFSET(MessageServicesExtended, askName, 28, 56);

// "LWPanelServices", "LWPanelServices 2" and "LWPanelServices 3".
CHECK_SIZE(PanelServices, 52, 104);
CHECK_SIZE(PanelServices2015, 56, 112);
// Each later table only appends: this entry starts where PanelServices ends, and setParent starts
// at 56 or 112, where the 2015 table ends. An entry inserted further up would shift those behind
// it, and calls through them would reach the wrong host function.
CHECK_OFFSET(PanelServices2015, destroyControl, 52, 104);
CHECK_SIZE(PanelServices2020, 64, 128);
CHECK_OFFSET(PanelServices2020, setParent, 56, 112);
CHECK_OFFSET(PanelServices2020, getRaster, 60, 120);
CHECK_OFFSET(PanelServices, create, 0, 0);
CHECK_OFFSET(PanelServices, destroy, 4, 8);
CHECK_OFFSET(PanelServices, open, 8, 16);
CHECK_OFFSET(PanelServices, handle, 12, 24);
CHECK_OFFSET(PanelServices, draw, 16, 32);
CHECK_OFFSET(PanelServices, close, 20, 40);
CHECK_OFFSET(PanelServices, get, 24, 48);
CHECK_OFFSET(PanelServices, set, 28, 56);
CHECK_OFFSET(PanelServices, addControl, 32, 64);
CHECK_OFFSET(PanelServices, nextControl, 36, 72);
CHECK_OFFSET(PanelServices, drawFuncs, 40, 80);
CHECK_OFFSET(PanelServices, userData, 44, 88);
CHECK_OFFSET(PanelServices, globalFun, 48, 96);

// The control record.
CHECK_SIZE(ControlRecord, 16, 32);
CHECK_OFFSET(ControlRecord, draw, 0, 0);
CHECK_OFFSET(ControlRecord, get, 4, 8);
CHECK_OFFSET(ControlRecord, set, 8, 16);
CHECK_OFFSET(ControlRecord, privateData, 12, 24);

// Values.
CHECK_SIZE(StringValue, 12, 24);
CHECK_OFFSET(StringValue, buffer, 4, 8);
CHECK_OFFSET(StringValue, length, 8, 16);
// Holds no pointer, so both architectures share one figure.
CHECK_SIZE(IntegerValue, 12, 12);
CHECK_OFFSET(IntegerValue, value, 4, 4);
CHECK_OFFSET(IntegerValue, defaultValue, 8, 8);
CHECK_SIZE(FloatValue, 24, 24);
// Lies at 8, not at 4 as in IntegerValue, because the eight-byte value needs eight-byte alignment,
// on x86 as well.
CHECK_OFFSET(FloatValue, value, 8, 8);
CHECK_SIZE(IntVectorValue, 20, 20);
CHECK_SIZE(FloatVectorValue, 40, 40);
CHECK_SIZE(CustomValue, 20, 20);
CHECK_SIZE(PointerValue, 8, 16);
CHECK_OFFSET(PointerValue, pointer, 4, 8);
// The float vector, at 40 bytes the largest value checked above, sets the size on both
// architectures.
CHECK_SIZE(ValueRecord, 40, 40);
static_assert(alignof(ValueRecord) == 8, "the value union is 8-byte aligned");

// Descriptors.
CHECK_SIZE(StringDesc, 8, 8);
CHECK_SIZE(ChoiceDesc, 12, 24);
CHECK_OFFSET(ChoiceDesc, items, 4, 8);
CHECK_OFFSET(ChoiceDesc, width, 8, 16);
CHECK_SIZE(CustomPopupDesc, 16, 24);
CHECK_OFFSET(CustomPopupDesc, count, 8, 8);
CHECK_OFFSET(CustomPopupDesc, name, 12, 16);
CHECK_SIZE(AreaDesc, 12, 12);
CHECK_SIZE(MultiListDesc, 28, 40);
CHECK_OFFSET(MultiListDesc, top, 12, 12);
// Four four-byte fields fill the first 16 bytes, then three function pointers follow: 16 + 3 * 4 =
// 28 bytes on x86 and 16 + 3 * 8 = 40 on x64.
CHECK_OFFSET(MultiListDesc, count, 16, 16);
CHECK_OFFSET(MultiListDesc, cell, 20, 24);
CHECK_OFFSET(MultiListDesc, columnWidth, 24, 32);
// Sized for the largest descriptor of 2015 and later.
CHECK_SIZE(ControlDesc, 32, 56);

// Drawing and display metrics.
CHECK_SIZE(DrawServices, 36, 72);
CHECK_OFFSET(DrawServices, drawPixel, 0, 0);
CHECK_OFFSET(DrawServices, drawRGBPixel, 4, 8);
CHECK_OFFSET(DrawServices, drawLine, 8, 16);
CHECK_OFFSET(DrawServices, drawBox, 12, 24);
CHECK_OFFSET(DrawServices, drawRGBBox, 16, 32);
CHECK_OFFSET(DrawServices, drawBorder, 20, 40);
CHECK_OFFSET(DrawServices, textWidth, 24, 48);
CHECK_OFFSET(DrawServices, drawText, 28, 56);
CHECK_OFFSET(DrawServices, dispMetrics, 32, 64);
CHECK_SIZE(DisplayMetrics, 32, 32);
CHECK_OFFSET(DisplayMetrics, textHeight, 24, 24);
CHECK_OFFSET(DisplayMetrics, textAscent, 28, 28);

// Masters.
CHECK_SIZE(MasterHandler, 20, 40);
CHECK_OFFSET(MasterHandler, inst, 0, 0);
CHECK_OFFSET(MasterHandler, item, 4, 8);
CHECK_OFFSET(MasterHandler, type, 8, 16);
CHECK_OFFSET(MasterHandler, event, 12, 24);
CHECK_OFFSET(MasterHandler, flags, 16, 32);
CHECK_SIZE(InstanceFuncs, 28, 56);
CHECK_OFFSET(InstanceFuncs, create, 4, 8);
CHECK_OFFSET(InstanceFuncs, destroy, 8, 16);
CHECK_OFFSET(InstanceFuncs, copy, 12, 24);
CHECK_OFFSET(InstanceFuncs, load, 16, 32);
CHECK_OFFSET(InstanceFuncs, save, 20, 40);
CHECK_OFFSET(InstanceFuncs, describe, 24, 48);
CHECK_SIZE(ItemFuncs, 12, 24);
CHECK_OFFSET(ItemFuncs, changeName, 8, 16);
CHECK_SIZE(MasterAccess, 24, 48);
CHECK_OFFSET(MasterAccess, eventData, 4, 8);
// From here to evaluate the offsets equal those of LayoutGeneric; only the first two slots differ
// in meaning.
CHECK_OFFSET(MasterAccess, data, 8, 16);
CHECK_OFFSET(MasterAccess, lookup, 12, 24);
CHECK_OFFSET(MasterAccess, execute, 16, 32);
CHECK_OFFSET(MasterAccess, evaluate, 20, 40);

// The file requester and the scene's file name.
CHECK_SIZE(FileRequestLocal, 36, 64);
CHECK_OFFSET(FileRequestLocal, result, 4, 4);
// The first pointer still has the same offset on both, since eight bytes precede it. The fields
// after it drift apart with the pointer size.
CHECK_OFFSET(FileRequestLocal, title, 8, 8);
CHECK_OFFSET(FileRequestLocal, fileType, 12, 16);
CHECK_OFFSET(FileRequestLocal, path, 16, 24);
CHECK_OFFSET(FileRequestLocal, baseName, 20, 32);
CHECK_OFFSET(FileRequestLocal, fullName, 24, 40);
CHECK_OFFSET(FileRequestLocal, bufferSize, 28, 48);
CHECK_OFFSET(FileRequestLocal, pickName, 32, 56);
CHECK_OFFSET(SceneInfo, fileName, 4, 8);

TEST(HostInterface, NumbersTheHostChoseAreTheHosts)
{
    // Attribute codes the plug-in uses, against the host's numbering.
    EXPECT_EQ(PAN_USER_DRAW, 7);
    EXPECT_EQ(PAN_USER_DATA, 12);
    EXPECT_EQ(PAN_USER_KEYS, 13);
    EXPECT_EQ(CTL_LABEL_WIDTH, 9);
    EXPECT_EQ(CTL_USER_DRAW, 13);
    EXPECT_EQ(CTL_USER_EVENT, 14);
    EXPECT_EQ(CTL_USER_DATA, 16);
    EXPECT_EQ(PANEL_EVENTS_UNTIL_CLOSED, 3);
    // Red goes to the third byte, blue to the second and green to the lowest, with bit 24 set on
    // top: 0x12, 0x56, 0x34 under 0x01. Plain RGB order would give 0x01123456.
    EXPECT_EQ(PACKED_RGB(0x12, 0x34, 0x56), 0x01125634);
    // Guards the choice of column itself: if X64 disagreed with the real pointer size, Pick would
    // compare against the wrong architecture.
    EXPECT_EQ(X64, sizeof(void *) == 8);
    // Masters: a Layout master that hears the scene events.
    EXPECT_EQ(MASTER_TYPE_LAYOUT, 1);
    EXPECT_EQ(MASTER_FLAG_LAYOUT | MASTER_FLAG_NOTIFICATIONS, 3);
    EXPECT_EQ(EVENT_NOTIFY_SCENE_CLEAR_STARTING, 275);
    EXPECT_EQ(EVENT_NOTIFY_SCENE_LOAD_COMPLETE, 278);
    EXPECT_EQ(FILE_REQUEST_LOAD, 1);
    // The low digits ABCD are there to show that the macro drops them and keeps the program part
    // alone.
    EXPECT_EQ(SYSTEM_PROGRAM(0x2000ABCDu), SYSTEM_RENDER_NODE);
}

} // namespace
