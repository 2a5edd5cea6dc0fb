// Layout's binary records and numbers as a host sees them, declared here on
// their own (not shared with the plug-in), so that a module built against a
// wrong layout fails against this host.  Only what this host serves or reads.
// Every function uses the C calling convention; natural alignment throughout.
#pragma once

#include <cstddef>
#include <cstdint>

namespace layout {

// A byte count from the host's tables: the first for 32-bit Layout, the second for 64-bit.
constexpr std::size_t Bytes(std::size_t x86, std::size_t x64)
{
    // The size of a pointer in the build under way picks the column, so one list of assertions
    // serves both targets, but each build proves only its own half of the numbers.
    return sizeof(void *) == 4 ? x86 : x64;
}

// --- Module, servers, activation ---

using GlobalLookup = void *(__cdecl *)(const char *name, int useMode);
using Activation = int(__cdecl *)(int version, GlobalLookup lookup, void *local, void *serverData);

// On 64-bit, the four-byte tag is followed by four bytes of tail padding, which brings the record
// to 16 bytes and keeps the text pointer of the next element in an array aligned.
struct ServerTag {
    const char *text;
    std::uint32_t tag;
};

struct ServerEntry {
    const char *className;
    const char *serverName;
    Activation activate;
    const ServerTag *tags;
};

// Three 32-bit words come before the first pointer. They take 12 bytes, so a 64-bit build inserts
// four bytes of padding and startup lands at 16 instead of 12.
struct ModuleDescriptor {
    std::uint32_t syncWord;
    std::uint32_t interfaceVersion;
    std::uint32_t machineWord;
    void *(__cdecl *startup)();
    void(__cdecl *shutdown)(void *serverData);
    const ServerEntry *servers;
};

constexpr std::uint32_t ModuleSyncWord = 0x04121994;
constexpr std::uint32_t ModuleInterfaceVersion = 3;
constexpr std::uint32_t WindowsMachineWord = 0x300;

constexpr int GenericCommandVersion = 2;     // Layout 6 to 9.6
constexpr int GenericCommandVersion2020 = 7; // Layout 2020 to 2025
constexpr int ActivationOk = 0;
constexpr int ActivationBadVersion = 1;

// The product word: LightWave (1) in bits 0-3, build 0, minor revision in bits 16-19, major in 20-23.
constexpr std::uint32_t ProductWord(std::uint32_t major, std::uint32_t minor)
{
    // The arguments are not masked, so each must stay within 0 to 15: a minor revision of 16 would
    // set bit 20 and change the major. For 9 and 6 the parts are 0x900000, 0x60000 and 1, which
    // together give 0x960001.
    return major << 20 | minor << 16 | 1u;
}

// From 2015 on: major revision 15, the model year minus 2015 in bits 24-29.
constexpr std::uint32_t ProductWordOfYear(std::uint32_t year)
{
    // For 2020 the year part is 5 << 24, and joined with 0xF00001 it gives 0x05F00001. The year
    // must be 2015 or later, since the unsigned subtraction wraps below that.
    return (year - 2015) << 24 | ProductWord(15, 0);
}

// --- The generic command's local record ---

struct GenericCommandRecord {
    int(__cdecl *saveScene)(const char *file);
    int(__cdecl *loadScene)(const char *file, const char *name);
    // The caller must hand this pointer back unchanged as the first argument of lookup, execute
    // and evaluate. The two scene functions take no such argument. The recording host puts its own
    // address here and fails the test if another value comes back.
    void *data;
    int(__cdecl *lookup)(void *data, const char *commandName);
    int(__cdecl *execute)(void *data, int command, int argc, const void *argv, void *result);
    int(__cdecl *evaluate)(void *data, const char *commandLine);
};

// Versions 6 and 7 append two entries.
struct GenericCommandRecord2020 {
    // Holding the older record as the first member keeps its offsets, so one address can be read
    // as either version. The additions then start right behind it, at 24 or 48 bytes.
    GenericCommandRecord first;
    const char *(__cdecl *commandArguments)(void *data);
    int(__cdecl *parsedArguments)(void *data, void **argv);
};

// --- Masters ---

constexpr int MasterVersion = 4;     // Layout 6 to 2018
constexpr int MasterVersion2020 = 5; // Layout 2020 to 2025
constexpr int LayoutMasterType = 1;
constexpr unsigned LayoutMasterFlag = 1;
// This is a separate bit from the flag above, so both fit into one result of the handler's flags
// function: 1 | 2 gives 3.
constexpr unsigned NotificationsFlag = 2;
constexpr int SceneLoadComplete = 0x116;

// Only create receives priv. The other functions work on an instance pointer, and create reports
// its error through its last parameter while copy, load, save and descln return text directly.
struct InstanceFunctions {
    void *priv;
    void *(__cdecl *create)(void *priv, void *context, const char **error);
    void(__cdecl *destroy)(void *instance);
    const char *(__cdecl *copy)(void *to, void *from);
    const char *(__cdecl *load)(void *instance, const void *loadState);
    const char *(__cdecl *save)(void *instance, const void *saveState);
    const char *(__cdecl *descln)(void *instance);
};

struct ItemFunctions {
    const void *(__cdecl *useItems)(void *instance);
    void(__cdecl *changeID)(void *instance, const void *ids);
    void(__cdecl *changeName)(void *instance, const void *change);
};

// The last four members repeat data, lookup, execute and evaluate of the generic command's record
// in the same order. RecordingHost::Access copies them from there, so a command issued from an
// event reaches the same host functions and must pass the same data pointer.
struct MasterAccessRecord {
    int eventCode;
    void *eventData;
    void *data;
    int(__cdecl *lookup)(void *data, const char *commandName);
    int(__cdecl *execute)(void *data, int command, int argc, const void *argv, void *result);
    int(__cdecl *evaluate)(void *data, const char *commandLine);
};

struct MasterHandlerRecord {
    InstanceFunctions *inst;
    ItemFunctions *item;
    // This int sits between pointers, so a 64-bit build pads it to eight bytes and event starts at
    // 24. A 32-bit build needs no padding and event starts at 12.
    int type;
    double(__cdecl *event)(void *instance, const MasterAccessRecord *access);
    unsigned(__cdecl *flags)(void *instance);
};

// --- "Info Messages 2" ---

using MessageLines = void(__cdecl *)(const char *line1, const char *line2);
using MessageQuestion = int(__cdecl *)(const char *title, const char *line1, const char *line2);

// The order is part of the contract. The entries are numbered 0 to 6 from the top, and the host
// uses these numbers both to fill the table and to name the recorded message.
struct MessageTable {
    MessageLines info;
    MessageLines error;
    MessageLines warning;
    MessageQuestion okCancel;
    MessageQuestion yesNo;
    MessageQuestion yesNoCancel;
    MessageQuestion yesNoAll;
};

// "Info Messages 4" (2018 on; UTF-8 from 2020): one entry more.
struct MessageTable2018 {
    // The older table comes first, so code that knows only its seven entries finds them at the
    // same offsets in the larger one.
    MessageTable first;
    const char *(__cdecl *askName)(const char *title, const char *label, const char *initial);
};

// --- Values and control descriptors ---

struct StringValue {
    // The caller owns the buffer and states its size in bufLen. When the host writes text, the
    // terminating zero counts towards that size; when it reads text, a size of zero or less means
    // that the text runs to its terminator.
    int type;
    char *buf;
    int bufLen;
};
struct IntegerValue {
    int type;
    int value;
    int defVal;
};
// The double needs eight-byte alignment, so four bytes of padding follow the type on both targets
// and the size is 24 everywhere.
struct FloatValue {
    int type;
    double value;
    double defVal;
};
struct IntVectorValue {
    int type;
    int value[3];
    int defVal;
};
struct FloatVectorValue {
    int type;
    double value[3];
    double defVal;
};
struct CustomValue {
    int type;
    int value[4];
};
struct PointerValue {
    int type;
    void *ptr;
};

// Each alternative starts with the int type at offset 0. The largest one, the vector of doubles,
// sets the size: 4 bytes of type, 4 of padding, 24 of values and 8 of default make 40 on both
// targets.
union Value {
    int type;
    StringValue string;
    IntegerValue integer;
    FloatValue real;
    IntVectorValue intVector;
    FloatVectorValue floatVector;
    CustomValue custom;
    PointerValue pointer;
};

// The list is pulled through callbacks, and each gets the pointer set as the control's user data.
// Columns are counted by asking for widths until one is 0, and a cell request for row -1 means the
// column's header.
struct MultiListDescriptor {
    int type;
    int width;
    int visibleRows;
    int top;
    int(__cdecl *count)(void *userData);
    const char *(__cdecl *cell)(void *userData, int row, int column);
    int(__cdecl *columnWidth)(void *userData, int column);
};

// The first member of every descriptor is its type; this host reads only the list's members.
union ControlDescriptor {
    // Read the type before touching multiList: a descriptor of another type need not be as large
    // as the list's, and its remaining bytes mean something else.
    int type;
    MultiListDescriptor multiList;
};

// Descriptor types.
constexpr int StringDescriptor = 1;
constexpr int BooleanDescriptor = 8;
constexpr int ChoiceDescriptor = 9;
constexpr int PopupDescriptor = 18;
constexpr int AreaDescriptor = 19;
constexpr int MultiListDescriptorType = 22;

// --- Panels, controls, drawing ---

using PanelId = void *;

// The record's address is the control's handle. Each function receives that same address as its
// first argument, and the host finds its own control by comparing it, so a copied record is not
// accepted.
struct ControlRecord {
    void(__cdecl *draw)(ControlRecord *control, int drawMode);
    void(__cdecl *get)(ControlRecord *control, int attribute, Value *value);
    void(__cdecl *set)(ControlRecord *control, int attribute, Value *value);
    void *privateData;
};

struct DisplayMetrics {
    int width;
    int height;
    int pixX;
    int pixY;
    int maxColors;
    int depth;
    int textHeight;
    int textAscent;
};

// Four entries, drawRGBPixel, drawLine, drawBox and drawBorder, take the same parameter types. The
// compiler would therefore accept them in a wrong order in an initialiser; the offset assertions
// below only hold the order of the members here.
struct DrawingTable {
    void(__cdecl *drawPixel)(PanelId, int colour, int x, int y);
    void(__cdecl *drawRGBPixel)(PanelId, int r, int g, int b, int x, int y);
    void(__cdecl *drawLine)(PanelId, int colour, int x, int y, int x2, int y2);
    void(__cdecl *drawBox)(PanelId, int colour, int x, int y, int w, int h);
    void(__cdecl *drawRGBBox)(PanelId, int r, int g, int b, int x, int y, int w, int h);
    void(__cdecl *drawBorder)(PanelId, int indent, int x, int y, int w, int h);
    int(__cdecl *textWidth)(PanelId, const char *text);
    void(__cdecl *drawText)(PanelId, const char *text, int colour, int x, int y);
    const DisplayMetrics *(__cdecl *dispMetrics)();
};

struct PanelServicesTable {
    PanelId(__cdecl *create)(const char *title, void *reserved);
    void(__cdecl *destroy)(PanelId);
    int(__cdecl *open)(PanelId, int openFlags);
    int(__cdecl *handle)(PanelId, int eventFlags);
    void(__cdecl *draw)(PanelId, int drawMode);
    void(__cdecl *close)(PanelId);
    void(__cdecl *get)(PanelId, int attribute, void *value);
    // What value means depends on the attribute: for those in PanelPointerAttributes it is the
    // pointer to store, for the others it is the address of an int to read.
    void(__cdecl *set)(PanelId, int attribute, void *value);
    ControlRecord *(__cdecl *addControl)(PanelId, const char *typeName, ControlDescriptor *desc, const char *label);
    ControlRecord *(__cdecl *nextControl)(PanelId, ControlRecord *after);
    const DrawingTable *drawFuncs;
    void *userData;
    // The host leaves this null and expects the module to store its own lookup function here. The
    // host notes the current content each time a control is added, so a test can tell whether it
    // was stored early enough.
    GlobalLookup globalFun;
};

// "LWPanelServices 3" (2020 on): three entries more.
struct PanelServicesTable2020 {
    PanelServicesTable first;
    void(__cdecl *destroyControl)(PanelId, ControlRecord *control);
    void(__cdecl *setParent)(PanelId, PanelId parent);
    void *(__cdecl *getRaster)(PanelId);
};

// This is a bit to be tested in the open flags, not a whole value. The recording host reads a
// list's content only when it is set.
constexpr int OpenBlocking = 1;

// The member that carries this attribute depends on the control: a string control uses the text
// buffer, any other control the integer.
constexpr int ControlValueAttribute = 4;
constexpr int ControlUserData = 16;

// Control attributes that travel in the value's pointer member.
constexpr int ControlPointerAttributes[] = {
    13, // user draw
    14, // user event
    ControlUserData,
    17, // panel
    18, // panel functions
};

// Panel attributes that travel as the pointer itself; the others as the address of an int.
constexpr int PanelPointerAttributes[] = {
    7,  // user draw
    8,  // user activate
    9,  // user open
    10, // user close
    12, // user data
    13, // user keys
    15, // mouse button
    16, // mouse move
};

// --- The sizes and offsets Layout expects ---

static_assert(sizeof(ServerTag) == Bytes(8, 16));
static_assert(sizeof(ServerEntry) == Bytes(16, 32));
// On 32-bit six members of four bytes make 24. On 64-bit 12 bytes of words, 4 of padding and three
// pointers of 8 make 40.
static_assert(sizeof(ModuleDescriptor) == Bytes(24, 40));
static_assert(offsetof(ModuleDescriptor, startup) == Bytes(12, 16));
static_assert(offsetof(ModuleDescriptor, shutdown) == Bytes(16, 24));
static_assert(offsetof(ModuleDescriptor, servers) == Bytes(20, 32));

static_assert(offsetof(GenericCommandRecord, saveScene) == 0);
static_assert(offsetof(GenericCommandRecord, loadScene) == Bytes(4, 8));
static_assert(offsetof(GenericCommandRecord, data) == Bytes(8, 16));
static_assert(offsetof(GenericCommandRecord, lookup) == Bytes(12, 24));
static_assert(offsetof(GenericCommandRecord, execute) == Bytes(16, 32));
static_assert(offsetof(GenericCommandRecord, evaluate) == Bytes(20, 40));

// Eight pointers in all, six from the older record and two appended: 8 x 4 is 32 and 8 x 8 is 64.
static_assert(sizeof(GenericCommandRecord2020) == Bytes(32, 64));
static_assert(offsetof(GenericCommandRecord2020, parsedArguments) == Bytes(28, 56));

static_assert(offsetof(MessageTable, error) == Bytes(4, 8));
static_assert(sizeof(MessageTable2018) == Bytes(32, 64));
static_assert(offsetof(MessageTable, okCancel) == Bytes(12, 24));
static_assert(sizeof(MessageTable) == Bytes(28, 56));

// On 64-bit the buffer pointer moves to offset 8 and the length behind it is padded to eight
// bytes, so 12 bytes grow to 24.
static_assert(sizeof(StringValue) == Bytes(12, 24));
static_assert(sizeof(IntegerValue) == 12);
static_assert(sizeof(FloatValue) == 24);
static_assert(sizeof(IntVectorValue) == 20);
static_assert(sizeof(FloatVectorValue) == 40);
static_assert(sizeof(CustomValue) == 20);
static_assert(sizeof(PointerValue) == Bytes(8, 16));
static_assert(sizeof(Value) == 40 && alignof(Value) == 8);
// Four ints take 16 bytes on both targets and leave the callbacks aligned, so three pointers add
// 12 or 24.
static_assert(sizeof(MultiListDescriptor) == Bytes(28, 40));

static_assert(offsetof(ControlRecord, draw) == 0);
static_assert(offsetof(ControlRecord, get) == Bytes(4, 8));
static_assert(offsetof(ControlRecord, set) == Bytes(8, 16));
static_assert(offsetof(ControlRecord, privateData) == Bytes(12, 24));

// Eight ints and no pointer, so this record is the same on both targets.
static_assert(sizeof(DisplayMetrics) == 32);
static_assert(offsetof(DisplayMetrics, textHeight) == 24 && offsetof(DisplayMetrics, textAscent) == 28);

// The table holds nothing but pointers, so each entry lies 4 or 8 bytes after the one before.
// Asserting them one by one catches two swapped members, which a check of the size alone would
// miss.
static_assert(offsetof(DrawingTable, drawPixel) == 0);
static_assert(offsetof(DrawingTable, drawRGBPixel) == Bytes(4, 8));
static_assert(offsetof(DrawingTable, drawLine) == Bytes(8, 16));
static_assert(offsetof(DrawingTable, drawBox) == Bytes(12, 24));
static_assert(offsetof(DrawingTable, drawRGBBox) == Bytes(16, 32));
static_assert(offsetof(DrawingTable, drawBorder) == Bytes(20, 40));
static_assert(offsetof(DrawingTable, textWidth) == Bytes(24, 48));
static_assert(offsetof(DrawingTable, drawText) == Bytes(28, 56));
static_assert(offsetof(DrawingTable, dispMetrics) == Bytes(32, 64));

static_assert(offsetof(PanelServicesTable, create) == 0);
static_assert(offsetof(PanelServicesTable, destroy) == Bytes(4, 8));
static_assert(offsetof(PanelServicesTable, open) == Bytes(8, 16));
static_assert(offsetof(PanelServicesTable, handle) == Bytes(12, 24));
static_assert(offsetof(PanelServicesTable, draw) == Bytes(16, 32));
static_assert(offsetof(PanelServicesTable, close) == Bytes(20, 40));
static_assert(offsetof(PanelServicesTable, get) == Bytes(24, 48));
static_assert(offsetof(PanelServicesTable, set) == Bytes(28, 56));
static_assert(offsetof(PanelServicesTable, addControl) == Bytes(32, 64));
static_assert(offsetof(PanelServicesTable, nextControl) == Bytes(36, 72));
static_assert(offsetof(PanelServicesTable, drawFuncs) == Bytes(40, 80));
static_assert(offsetof(PanelServicesTable, userData) == Bytes(44, 88));
static_assert(offsetof(PanelServicesTable, globalFun) == Bytes(48, 96));
// Thirteen entries of the older table and three new ones make 16 pointers, hence 64 or 128 bytes,
// with the first new entry at 13 x 4 = 52 or 13 x 8 = 104.
static_assert(sizeof(PanelServicesTable2020) == Bytes(64, 128));
static_assert(offsetof(PanelServicesTable2020, destroyControl) == Bytes(52, 104));
static_assert(offsetof(PanelServicesTable2020, getRaster) == Bytes(60, 120));

static_assert(sizeof(InstanceFunctions) == Bytes(28, 56));
static_assert(offsetof(InstanceFunctions, save) == Bytes(20, 40));
static_assert(sizeof(ItemFunctions) == Bytes(12, 24));
// The event code takes 4 bytes and, on 64-bit, 4 of padding. Five pointers follow: 4 + 20 = 24 and
// 8 + 40 = 48.
static_assert(sizeof(MasterAccessRecord) == Bytes(24, 48));
static_assert(offsetof(MasterAccessRecord, eventData) == Bytes(4, 8));
static_assert(offsetof(MasterAccessRecord, evaluate) == Bytes(20, 40));
static_assert(sizeof(MasterHandlerRecord) == Bytes(20, 40));
static_assert(offsetof(MasterHandlerRecord, type) == Bytes(8, 16));
static_assert(offsetof(MasterHandlerRecord, event) == Bytes(12, 24));
static_assert(offsetof(MasterHandlerRecord, flags) == Bytes(16, 32));

} // namespace layout
