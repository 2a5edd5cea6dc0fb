// The host's entry points.  Each is noexcept: an exception here ends the test
// program instead of unwinding through the module.  A wrong handle from the
// module fails the test and is otherwise ignored.
#include "recording_host.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <string_view>

namespace {

// The module calls plain C functions, many of which carry nothing that leads back to a host, so
// they find it here. The constructor sets it and the destructor clears it; keep only one host
// alive at a time, because a second would take over the calls of the first.
RecordingHost *current = nullptr;

// Columns beyond this mean the list's width callback never ends the header.
constexpr int MaxColumns = 64;

// The index is the template argument given to ShowLines and AskQuestion in the constructor, so
// this order must match the order of the message table. Otherwise a call is recorded under another
// entry's name.
constexpr const char *MessageEntries[] = {"info", "error", "warning", "okCancel", "yesNo", "yesNoCancel", "yesNoAll"};

// Notes by name alone the calls for which the host keeps no richer record. Messages, lookups,
// attributes, openings and evaluated commands go to lists of their own.
void Record(const char *call)
{
    RecordingHost::Current().otherCalls.emplace_back(call);
}

template <class Table> bool Contains(const Table &table, int attribute)
{
    return std::ranges::find(table, attribute) != std::ranges::end(table);
}

// --- Messages: every question gets the host's one answer ---

void RecordMessage(int entry, std::initializer_list<const char *> parts)
{
    // Null parts are left out together with their separator, while empty strings still count as
    // parts. A yesNo question with title "Delete?", first line "Box" and a null second line
    // becomes "yesNo: Delete? | Box".
    std::string text = std::string(MessageEntries[entry]) + ":";
    const char *separator = " ";
    for (const char *part : parts) {
        if (!part)
            continue;
        text += separator;
        text += part;
        separator = " | ";
    }
    RecordingHost::Current().messages.push_back(text);
}

// The table's functions get no argument that tells which entry was called. Making the index a
// template argument gives each entry a function of its own that knows its number.
template <int Entry> void __cdecl ShowLines(const char *line1, const char *line2) noexcept
{
    RecordMessage(Entry, {line1, line2});
}

template <int Entry> int __cdecl AskQuestion(const char *title, const char *line1, const char *line2) noexcept
{
    RecordMessage(Entry, {title, line1, line2});
    // The answer does not depend on the kind of question, so a test must set a value that suits
    // the one it expects before the module asks.
    return RecordingHost::Current().questionAnswer;
}

// --- Directories ---

const char *__cdecl DirectoryInfo(const char *typeName) noexcept
{
    const RecordingHost &host = RecordingHost::Current();
    const std::string type = typeName ? typeName : "";
    const std::string *directory = type == "Settings" ? &host.settingsDirectory
                                   : type == "Content" ? &host.contentDirectory
                                                       : nullptr;
    // The pointer leads into the host's own string and holds only until that string changes, for
    // example through a ContentDirectory command. An unknown type, a null type and an empty
    // directory all give null.
    return directory && !directory->empty() ? directory->c_str() : nullptr;
}

// --- Drawing ---

void __cdecl DrawPixel(layout::PanelId, int, int, int) noexcept
{
    Record("drawPixel");
}

void __cdecl DrawRGBPixel(layout::PanelId, int, int, int, int, int) noexcept
{
    Record("drawRGBPixel");
}

void __cdecl DrawLine(layout::PanelId, int, int, int, int, int) noexcept
{
    Record("drawLine");
}

void __cdecl DrawBox(layout::PanelId, int, int, int, int, int) noexcept
{
    Record("drawBox");
}

void __cdecl DrawRGBBox(layout::PanelId, int, int, int, int, int, int, int) noexcept
{
    Record("drawRGBBox");
}

void __cdecl DrawBorder(layout::PanelId, int, int, int, int, int) noexcept
{
    Record("drawBorder");
}

int __cdecl TextWidth(layout::PanelId, const char *text) noexcept
{
    Record("textWidth");
    // A made-up fixed width of 7 per byte keeps layouts the same on every machine: "abcd" measures
    // 28. Bytes are counted, not characters, so a two-byte UTF-8 character measures 14.
    return text ? 7 * static_cast<int>(std::strlen(text)) : 0;
}

void __cdecl DrawText(layout::PanelId, const char *, int, int, int) noexcept
{
    Record("drawText");
}

const layout::DisplayMetrics *__cdecl GetDisplayMetrics() noexcept
{
    Record("dispMetrics");
    return &RecordingHost::Current().Metrics();
}

// --- Controls ---

std::string TextOf(const layout::StringValue &value)
{
    if (!value.buf)
        return {};
    // Without a usable size the text must end with a zero. With one, reading stops at the first
    // zero or at bufLen, whichever comes first, so a full buffer without a terminator is not
    // overrun.
    if (value.bufLen <= 0)
        return value.buf;
    return std::string(value.buf, std::find(value.buf, value.buf + value.bufLen, '\0'));
}

void CopyText(const std::string &text, layout::StringValue &value)
{
    // This check must come first: there is no room even for a terminator, and the subtraction
    // below would wrap around for a size of 0.
    if (!value.buf || value.bufLen <= 0)
        return;
    // One byte is kept for the terminator, so "Layout" copied into a buffer of 4 arrives as "Lay".
    // The cut is made by bytes and is not reported.
    const std::size_t length = std::min(text.size(), static_cast<std::size_t>(value.bufLen) - 1);
    std::memcpy(value.buf, text.data(), length);
    value.buf[length] = '\0';
}

bool HoldsText(const HostControl &control, int attribute)
{
    // GetControl and SetControl both ask this function, so text that was set is read back from the
    // same place. The value attribute of a non-string control stays an integer.
    return attribute == layout::ControlValueAttribute && control.descriptorType == layout::StringDescriptor;
}

void __cdecl DrawControl(layout::ControlRecord *record, int) noexcept
{
    Record("control draw");
    // Called for its check only: a wrong or dead handle fails the test, and the result is not
    // needed.
    RecordingHost::Current().LiveControl(record);
}

void __cdecl GetControl(layout::ControlRecord *record, int attribute, layout::Value *value) noexcept
{
    RecordingHost &host = RecordingHost::Current();
    // The first flag says that the call concerned a control and the second that it was a set. The
    // entry is made before the handle is checked, so calls with a wrong handle are listed too.
    host.attributeCalls.push_back({true, false, attribute});
    HostControl *control = host.LiveControl(record);
    if (!control || !value)
        return;
    if (Contains(layout::ControlPointerAttributes, attribute))
        value->pointer.ptr = control->pointers[attribute];
    else if (HoldsText(*control, attribute))
        CopyText(control->text, value->string);
    else
        value->integer.value = control->integers[attribute];
}

void __cdecl SetControl(layout::ControlRecord *record, int attribute, layout::Value *value) noexcept
{
    RecordingHost &host = RecordingHost::Current();
    host.attributeCalls.push_back({true, true, attribute});
    HostControl *control = host.LiveControl(record);
    if (!control || !value)
        return;
    // The order of these cases must match GetControl. A value stored by one rule and fetched by
    // another would seem lost to the module.
    if (Contains(layout::ControlPointerAttributes, attribute))
        control->pointers[attribute] = value->pointer.ptr;
    else if (HoldsText(*control, attribute))
        control->text = TextOf(value->string);
    else
        control->integers[attribute] = value->integer.value;
}

// --- Panels ---

std::string CellText(const char *text)
{
    // A std::string must not be built from a null pointer, so a missing cell shows up as visible
    // text that a test can compare.
    return text ? text : "(null)";
}

// The user looks at the list: the header of each column, then every row.
ListReading ReadList(HostControl &control)
{
    // Imitates what drawing the list would ask of the module, in a fixed order: the row count,
    // then width and header for each column, then the cells row by row. The texts are copied at
    // once, so the module may reuse its buffer between calls.
    ListReading reading;
    const layout::MultiListDescriptor &list = control.list;
    if (!list.count || !list.cell || !list.columnWidth) {
        ADD_FAILURE() << "the list \"" << control.label << "\" lacks a callback";
        return reading;
    }
    // The user data is taken as it stands at the moment of opening, so the module must have set
    // that attribute on the control beforehand.
    void *userData = control.pointers[layout::ControlUserData];
    reading.rows = list.count(userData);
    for (int column = 0; list.columnWidth(userData, column) != 0; ++column) {
        // Columns 0 to 63 are accepted. If column 64 still has a width, the test fails and the
        // loop ends, and the 64 headers read so far are kept.
        if (column == MaxColumns) {
            ADD_FAILURE() << "the list's column widths never end";
            break;
        }
        reading.headers.push_back(CellText(list.cell(userData, -1, column)));
    }
    // The column count comes from the headers just read, so the widths are not asked again. A
    // count of zero or less gives headers without rows.
    for (int row = 0; row < reading.rows; ++row) {
        std::vector<std::string> cells;
        for (int column = 0; column < static_cast<int>(reading.headers.size()); ++column)
            cells.push_back(CellText(list.cell(userData, row, column)));
        reading.cells.push_back(cells);
    }
    return reading;
}

layout::PanelId __cdecl CreatePanel(const char *title, void *reserved) noexcept
{
    RecordingHost &host = RecordingHost::Current();
    auto panel = std::make_unique<HostPanel>();
    panel->title = title ? title : "(null)";
    panel->reserved = reserved;
    // A refused panel is still stored, so a test can see the attempt, but the module gets null and
    // LivePanel skips the entry.
    panel->refused = host.refusePanels;
    host.panels.push_back(std::move(panel));
    // The handle is the address of the panel object. The object is held through a unique_ptr, so
    // the address stays the same when the vector grows.
    return host.refusePanels ? nullptr : host.panels.back().get();
}

void __cdecl DestroyPanel(layout::PanelId id) noexcept
{
    Record("destroy");
    // The panel is marked, not freed. Its address therefore cannot be reused, and any later use, a
    // second destroy included, is recognised and fails the test.
    if (HostPanel *panel = RecordingHost::Current().LivePanel(id))
        panel->destroyed = true;
}

int __cdecl OpenPanel(layout::PanelId id, int flags) noexcept
{
    RecordingHost &host = RecordingHost::Current();
    HostPanel *panel = host.LivePanel(id);
    if (!panel)
        return 0;
    PanelOpening opening{panel, flags, std::nullopt};
    // No user closes this window, so a blocking open reads the list and returns at once. Only the
    // first list added to the panel is read; any other open leaves the reading empty.
    if (flags & layout::OpenBlocking) {
        for (const auto &control : host.controls) {
            if (control->panel == panel && control->descriptorType == layout::MultiListDescriptorType) {
                opening.list = ReadList(*control);
                break;
            }
        }
    }
    host.openings.push_back(opening);
    return 1;
}

int __cdecl HandlePanel(layout::PanelId id, int) noexcept
{
    Record("handle");
    RecordingHost::Current().LivePanel(id);
    // No events ever arrive here, so the call returns 0 at once. The line above only checks the
    // handle.
    return 0;
}

void __cdecl DrawPanel(layout::PanelId id, int) noexcept
{
    Record("draw");
    RecordingHost::Current().LivePanel(id);
}

void __cdecl ClosePanel(layout::PanelId id) noexcept
{
    // Closing is only noted. The panel and its controls stay usable until the module destroys the
    // panel.
    Record("close");
    RecordingHost::Current().LivePanel(id);
}

void __cdecl GetPanel(layout::PanelId id, int attribute, void *value) noexcept
{
    RecordingHost &host = RecordingHost::Current();
    host.attributeCalls.push_back({false, false, attribute});
    HostPanel *panel = host.LivePanel(id);
    // A pointer attribute cannot come back through a value passed by value.
    if (panel && value && !Contains(layout::PanelPointerAttributes, attribute))
        *static_cast<int *>(value) = panel->integers[attribute];
}

void __cdecl SetPanel(layout::PanelId id, int attribute, void *value) noexcept
{
    RecordingHost &host = RecordingHost::Current();
    host.attributeCalls.push_back({false, true, attribute});
    HostPanel *panel = host.LivePanel(id);
    if (!panel)
        return;
    // For a pointer attribute the argument itself is the value, so null is stored as well and can
    // clear a callback. For the others it is an address, and null is ignored.
    if (Contains(layout::PanelPointerAttributes, attribute))
        panel->pointers[attribute] = value;
    else if (value)
        panel->integers[attribute] = *static_cast<int *>(value);
}

layout::ControlRecord *__cdecl AddControl(layout::PanelId id, const char *typeName, layout::ControlDescriptor *desc,
                                       const char *label) noexcept
{
    RecordingHost &host = RecordingHost::Current();
    HostPanel *panel = host.LivePanel(id);
    if (!panel)
        return nullptr;
    auto control = std::make_unique<HostControl>();
    // The record lies inside the control, which is allocated on its own, so the address returned
    // below stays valid however many controls are added later.
    control->record = {DrawControl, GetControl, SetControl, control.get()};
    control->panel = panel;
    control->typeName = typeName ? typeName : "(null)";
    // A missing descriptor gets -1, which matches no descriptor type, so the list branch below
    // never follows a null pointer.
    control->descriptorType = desc ? desc->type : -1;
    control->label = label ? label : "";
    // Keeps the lookup that the module had stored in the table at this moment, so a test can check
    // that it was in place before the control was added.
    control->globalFunAtAdd = host.PanelServices().globalFun;
    // The list's members are copied, so the module's descriptor may change or vanish after the
    // call. Its callbacks are used later, when the panel opens.
    if (control->descriptorType == layout::MultiListDescriptorType)
        control->list = desc->multiList;
    host.controls.push_back(std::move(control));
    return &host.controls.back()->record;
}

layout::ControlRecord *__cdecl NextControl(layout::PanelId id, layout::ControlRecord *after) noexcept
{
    Record("nextControl");
    RecordingHost &host = RecordingHost::Current();
    HostPanel *panel = host.LivePanel(id);
    // A null start means that the first control is wanted. Otherwise the flag turns true at the
    // given control and the next one of the same panel is returned: with A and B, null gives A, A
    // gives B and B gives null.
    bool passed = after == nullptr;
    for (const auto &control : host.controls) {
        // With a wrong handle the panel is null, which no stored control has, so the loop passes
        // over them all and the result is null.
        if (control->panel != panel)
            continue;
        if (passed)
            return &control->record;
        passed = &control->record == after;
    }
    return nullptr;
}

// --- The generic command's record ---

void CheckData(void *data)
{
    // The constructor stores the host's own address as data. A mismatch fails the test, but the
    // call goes on, since the functions reach the host without it.
    if (data != &RecordingHost::Current())
        ADD_FAILURE() << "a generic-command function got another data pointer";
}

int __cdecl SaveScene(const char *) noexcept
{
    Record("saveScene");
    return 0;
}

int __cdecl LoadScene(const char *, const char *) noexcept
{
    Record("loadScene");
    return 0;
}

int __cdecl LookupCommand(void *data, const char *) noexcept
{
    Record("lookup command");
    CheckData(data);
    return 0;
}

int __cdecl ExecuteCommand(void *data, int, int, const void *, void *) noexcept
{
    Record("execute");
    CheckData(data);
    return 0;
}

// Runs "ContentDirectory PATH" as Layout does and takes "LoadScene PATH"
// (this host holds no scene); any other command is refused.
int __cdecl EvaluateCommand(void *data, const char *commandLine) noexcept
{
    CheckData(data);
    RecordingHost &host = RecordingHost::Current();
    const std::string command = commandLine ? commandLine : "(null)";
    // Recorded before the decision, so refused commands are listed as well.
    host.evaluatedCommands.push_back(command);
    // The trailing space belongs to the prefix, so a bare "ContentDirectory" or a longer word that
    // starts the same way is refused.
    constexpr std::string_view ContentCommand = "ContentDirectory ";
    if (command.starts_with("LoadScene "))
        return 1;
    if (!command.starts_with(ContentCommand))
        return 0;
    // Everything after the prefix is taken as it is, quotes and spaces included. From then on
    // DirectoryInfo reports it for "Content"; an empty path makes that answer null.
    host.contentDirectory = command.substr(ContentCommand.size());
    return 1;
}

const char *__cdecl CommandArguments(void *data) noexcept
{
    Record("commandArguments");
    CheckData(data);
    // Gives an empty string, not null, so a caller can read it as text straight away.
    return "";
}

int __cdecl ParsedArguments(void *data, void **) noexcept
{
    Record("parsedArguments");
    CheckData(data);
    return 0;
}

const char *__cdecl AskName(const char *, const char *, const char *) noexcept
{
    Record("askName");
    // Null stands for no name given, whatever initial text was offered.
    return nullptr;
}

void __cdecl DestroyControl(layout::PanelId, layout::ControlRecord *) noexcept
{
    // Only the call is noted. The handles are not checked and the control stays in the host's
    // list, where NextControl still finds it.
    Record("destroyControl");
}

void __cdecl SetParent(layout::PanelId, layout::PanelId) noexcept
{
    Record("setParent");
}

void *__cdecl GetRaster(layout::PanelId) noexcept
{
    Record("getRaster");
    return nullptr;
}

} // namespace

// The tables are filled by position, so the order here must follow the records' members, and the
// numbers 0 to 6 must follow MessageEntries. The panel table points at the drawing table and the
// command record at the host itself, so these addresses hold only while this very object lives.
RecordingHost::RecordingHost()
    : messageTable_{{ShowLines<0>, ShowLines<1>, ShowLines<2>, AskQuestion<3>, AskQuestion<4>, AskQuestion<5>,
                     AskQuestion<6>},
                    AskName},
      drawingTable_{DrawPixel,  DrawRGBPixel, DrawLine,  DrawBox,          DrawRGBBox,
                    DrawBorder, TextWidth,    DrawText, GetDisplayMetrics},
      panelServices_{{CreatePanel, DestroyPanel, OpenPanel, HandlePanel, DrawPanel, ClosePanel, GetPanel, SetPanel,
                      AddControl, NextControl, &drawingTable_, nullptr /* user data */,
                      nullptr /* the module's lookup, once it stores it */},
                     DestroyControl,
                     SetParent,
                     GetRaster},
      genericCommand_{{SaveScene, LoadScene, this, LookupCommand, ExecuteCommand, EvaluateCommand},
                      CommandArguments,
                      ParsedArguments}
{
    current = this;
}

RecordingHost::~RecordingHost()
{
    current = nullptr;
}

layout::MasterAccessRecord RecordingHost::Access(int eventCode, void *eventData)
{
    const layout::GenericCommandRecord &commands = genericCommand_.first;
    // Taken from the stored record, so an event handler's commands run through the same functions
    // and pass the same data check as those of the generic command.
    return {eventCode, eventData, commands.data, commands.lookup, commands.execute, commands.evaluate};
}

RecordingHost &RecordingHost::Current()
{
    // There is no check for null: a host must exist for as long as the module can call any of
    // these functions.
    return *current;
}

void *__cdecl RecordingHost::Lookup(const char *name, int) noexcept
{
    RecordingHost &host = Current();
    const std::string global = name ? name : "(null)";
    // Each request is recorded, unknown names too, so a test can see what the module asked for and
    // in which order.
    host.lookups.push_back(global);
    const bool newest = host.era == HostEra::Layout2025;
    // Each era answers only to its own name; asking a 2025 host for "Info Messages 2" gives null.
    // Both names lead to the same object, because the larger table begins with the older one.
    if (global == (newest ? "Info Messages 4" : "Info Messages 2"))
        return &host.messageTable_;
    if (global == (newest ? "Directory Info 2" : "Directory Info"))
        return reinterpret_cast<void *>(DirectoryInfo);
    if (global == (newest ? "LWPanelServices 3" : "LWPanelServices"))
        return &host.panelServices_;
    // The number itself travels in the pointer's bits and must not be followed as an address:
    // Layout 2020's word comes back as the pointer value 0x05F00001.
    if (global == "Product Info")
        return reinterpret_cast<void *>(static_cast<std::uintptr_t>(host.productWord));
    return nullptr;
}

HostPanel *RecordingHost::LivePanel(layout::PanelId id)
{
    for (const auto &panel : panels) {
        // The handle is compared with known addresses and never followed, so even a garbage value
        // can be checked here. Refused panels are passed over, because the module never got their
        // address.
        if (panel.get() != id || panel->refused)
            continue;
        if (!panel->destroyed)
            return panel.get();
        ADD_FAILURE() << "the module used the destroyed panel \"" << panel->title << "\"";
        return nullptr;
    }
    // A null handle ends up here as well, so a module that carries on after a refused panel fails
    // the test.
    ADD_FAILURE() << "the module passed a panel this host did not create";
    return nullptr;
}

HostControl *RecordingHost::LiveControl(layout::ControlRecord *record)
{
    for (const auto &control : controls) {
        if (&control->record != record)
            continue;
        // Controls have no lifetime of their own in this host: they die with their panel. Reading
        // the panel is possible even then, since DestroyPanel only marks it.
        if (!control->panel->destroyed)
            return control.get();
        ADD_FAILURE() << "the module used the control \"" << control->label << "\" of a destroyed panel";
        return nullptr;
    }
    ADD_FAILURE() << "the module passed a control this host did not create";
    return nullptr;
}
