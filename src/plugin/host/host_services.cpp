/*
 * Looks up the host's service tables, works out the host's era and text encoding from the names
 * that answered, and routes messages, questions, commands, controls and drawing through them.
 * AcquireHostServices comes first, because the calls that carry text convert it by the Encoding
 * settled there. Text that is shown goes through HostDisplayText, which spells out what the host
 * cannot carry, while a command line must convert exactly or is not sent. The shared Texts keeps
 * returned strings alive and lets GetControlText recover what SetControlText had to alter.
 */
#include "plugin/host/host_services.h"

#include "core/text/utf8.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// A name to look up and the era that an answer to it proves.
struct ServiceName {
    const char *Name;
    HostEra Era;
};

// Newest first in this and the next two tables: the search stops at the first answer, so an older
// name placed earlier would hide the newer one.
constexpr ServiceName PanelNames[] = {
    {HOST_PANELS_GLOBAL_2020, HostEra::Layout2020},
    {HOST_PANELS_GLOBAL_2015, HostEra::Layout2015},
    {HOST_PANELS_GLOBAL, HostEra::Layout6},
};
constexpr ServiceName MessageNames[] = {
    {HOST_MESSAGES_GLOBAL_2018, HostEra::Layout2018},
    {HOST_MESSAGES_GLOBAL_2015, HostEra::Layout2015},
    {HOST_MESSAGES_GLOBAL, HostEra::Layout6},
};
constexpr ServiceName DirectoryNames[] = {
    {HOST_DIRECTORY_GLOBAL_2020, HostEra::Layout2020},
    {HOST_DIRECTORY_GLOBAL, HostEra::Layout6},
};

// The service under the newest of its names that the host answers; the
// era of that name raises the host's era.
template <std::size_t Count>
void *LookUpNewest(HostLookupFunc lookup, const ServiceName (&names)[Count], HostEra &era)
{
    for (const ServiceName &name : names) {
        if (void *service = lookup(name.Name, LOOKUP_TRANSIENT)) {
            // The highest era over all lookups wins, since a service may not have changed its name
            // in every era. A host answering to the 2018 message name but only to the 2015 panel
            // name ends as Layout2018, whatever the order of the lookups.
            era = std::max(era, name.Era);
            return service;
        }
    }
    return nullptr;
}

} // namespace

HostServices AcquireHostServices(HostLookupFunc lookup, LayoutGeneric *genericCommand)
{
    HostServices host;
    host.HostLookup = lookup;
    host.GenericCommand = genericCommand;
    host.Messages = static_cast<const MessageServices *>(LookUpNewest(lookup, MessageNames, host.Era));
    host.DirectoryInfo = reinterpret_cast<DirectoryInfoFunc>(LookUpNewest(lookup, DirectoryNames, host.Era));
    host.PanelServices = static_cast<::PanelServices *>(LookUpNewest(lookup, PanelNames, host.Era));
    // Must follow the three lookups, as each may still raise the era. Layout2018 gives the system
    // code page, Layout2020 gives UTF-8.
    host.Encoding = host.Era >= HostEra::Layout2020 ? HostEncoding::Utf8 : HostEncoding::SystemCodePage;
    return host;
}

bool OnRenderNode(HostLookupFunc lookup)
{
    // The answer is a number carried in the pointer itself, so it is converted and never
    // dereferenced; without a lookup function it counts as 0.
    const auto word = reinterpret_cast<std::uintptr_t>(lookup ? lookup(HOST_SYSTEM_GLOBAL, LOOKUP_TRANSIENT) : nullptr);
    return SYSTEM_PROGRAM(word) == SYSTEM_RENDER_NODE;
}

void ShowError(const HostServices &host, const char *line1, const char *line2)
{
    if (!host.Messages || !host.Messages->error)
        return;
    const std::string first = HostDisplayText(host.Encoding, line1 ? line1 : "");
    // Stays without a value for a null line2, so that the host receives null for a missing line
    // and not an empty text.
    const std::optional<std::string> second =
        line2 ? std::optional<std::string>(HostDisplayText(host.Encoding, line2)) : std::nullopt;
    host.Messages->error(first.c_str(), second ? second->c_str() : nullptr);
}

namespace {

// Asks one of the host's questions with the texts as the host shows them.
using QuestionFunc = int(HOST_CALL *)(const char *title, const char *line1, const char *line2);
// The question must not be null: both callers test the table and its entry first. The converted
// texts are locals that live until the host has answered.
int Ask(const HostServices &host, QuestionFunc question, const char *title, const char *line1, const char *line2)
{
    const std::string shownTitle = HostDisplayText(host.Encoding, title ? title : "");
    const std::string first = HostDisplayText(host.Encoding, line1 ? line1 : "");
    const std::optional<std::string> second =
        line2 ? std::optional<std::string>(HostDisplayText(host.Encoding, line2)) : std::nullopt;
    return question(shownTitle.c_str(), first.c_str(), second ? second->c_str() : nullptr);
}

} // namespace

bool AskOkCancel(const HostServices &host, const char *title, const char *line1, const char *line2)
{
    if (!host.Messages || !host.Messages->okCancel)
        return false;
    return Ask(host, host.Messages->okCancel, title, line1, line2) != 0;
}

YesNoCancel AskYesNoCancel(const HostServices &host, const char *title, const char *line1, const char *line2)
{
    if (!host.Messages || !host.Messages->yesNoCancel)
        return YesNoCancel::Cancel;
    // Any answer other than 2 or 1 counts as Cancel, so an unexpected value never passes for
    // consent.
    switch (Ask(host, host.Messages->yesNoCancel, title, line1, line2)) {
    case 2:
        return YesNoCancel::Yes;
    case 1:
        return YesNoCancel::No;
    default:
        return YesNoCancel::Cancel;
    }
}

std::optional<std::string> HostDirectory(const HostServices &host, const char *kind)
{
    const char *directory = host.DirectoryInfo ? host.DirectoryInfo(kind) : nullptr;
    if (!directory)
        return std::nullopt;
    return TextFromHost(host.Encoding, directory);
}

HostCommandResult EvaluateCommand(const HostServices &host, std::string_view commandLine)
{
    // Converted exactly and not for display: a path with an escape written into it would make the
    // command act on another file.
    const std::optional<std::string> command = HostTextFor(host.Encoding, commandLine);
    if (!command)
        return HostCommandResult::NotCarried;
    // A missing command table or entry is reported like a command the host turned down with 0.
    if (!host.GenericCommand || !host.GenericCommand->evaluate ||
        host.GenericCommand->evaluate(host.GenericCommand->data, command->c_str()) == 0)
        return HostCommandResult::Refused;
    return HostCommandResult::Accepted;
}

const char *ReturnedText(const HostServices &host, std::string_view text)
{
    // Texts is reached through a shared pointer, so a const HostServices can still change it, and
    // copies of one HostServices take turns in the same slots.
    HostTexts &texts = *host.Texts;
    std::string &slot = texts.Returned[texts.NextReturned];
    // Wraps at the end of the array: after slot 7 comes (7 + 1) % 8 = 0, whose earlier text is
    // then overwritten and its pointer no longer usable.
    texts.NextReturned = (texts.NextReturned + 1) % texts.Returned.size();
    slot = HostDisplayText(host.Encoding, text);
    return slot.c_str();
}

void DrawHostText(const HostServices &host, PanelID panel, std::string_view text, int colour, int x, int y)
{
    const DrawServices *drawing = Drawing(host);
    if (drawing && drawing->drawText)
        drawing->drawText(panel, HostDisplayText(host.Encoding, text).c_str(), colour, x, y);
}

int HostTextWidth(const HostServices &host, PanelID panel, std::string_view text)
{
    const DrawServices *drawing = Drawing(host);
    if (!drawing || !drawing->textWidth)
        return 0;
    // Measures the same converted form that DrawHostText draws, so the width includes any escapes.
    return drawing->textWidth(panel, HostDisplayText(host.Encoding, text).c_str());
}

ControlDesc BlankDescriptor()
{
    ControlDesc desc;
    std::memset(&desc, 0, sizeof desc);
    return desc;
}

int GetControlInt(const HostServices &, ControlID control, int attribute)
{
    if (!control)
        return 0;
    // Zeroed first, so the result is 0 if the host leaves the record untouched.
    ValueRecord value{};
    value.integer.type = VALUE_INTEGER;
    control->get(control, attribute, &value);
    return value.integer.value;
}

void SetControlInt(const HostServices &, ControlID control, int attribute, int value)
{
    if (!control)
        return;
    ValueRecord record{};
    record.integer.type = VALUE_INTEGER;
    record.integer.value = value;
    control->set(control, attribute, &record);
}

void SetControlPointer(const HostServices &, ControlID control, int attribute, void *pointer)
{
    if (!control)
        return;
    // The host reads callbacks and user data from the pointer member whatever
    // the type says; hosts of this era expect the integer type there.
    ValueRecord record{};
    record.pointer.type = VALUE_INTEGER;
    record.pointer.pointer = pointer;
    control->set(control, attribute, &record);
}

std::string GetControlText(const HostServices &host, ControlID control)
{
    if (!control)
        return {};
    char buffer[TextBufferSize] = {};
    ValueRecord record{};
    record.string = {VALUE_STRING, buffer, static_cast<int>(TextBufferSize)};
    control->get(control, CTL_VALUE, &record);
    // Ends the text within the buffer even if the host filled it to the last byte.
    buffer[TextBufferSize - 1] = '\0';
    const auto &standIns = host.Texts->StandIns;
    if (const auto standIn = standIns.find(control); standIn != standIns.end() && standIn->second.first == buffer)
        return standIn->second.second;
    std::string text = TextFromHost(host.Encoding, buffer);
    // A host that cut a long UTF-8 text to the buffer may have cut its last
    // character in two: that part is dropped.
    if (host.Encoding == HostEncoding::Utf8 && text.size() == TextBufferSize - 1 && !IsUtf8(text)) {
        // A UTF-8 character has at most four bytes, so a cut one leaves one to three behind. With
        // two bytes left of a three-byte character, dropping one is still invalid and dropping two
        // succeeds. If no cut helps, the text stays as it was read.
        for (std::size_t cut = 1; cut < 4; ++cut) {
            if (IsUtf8(std::string_view(text).substr(0, text.size() - cut))) {
                text.resize(text.size() - cut);
                break;
            }
        }
    }
    return text;
}

void SetControlText(const HostServices &host, ControlID control, const char *text)
{
    if (!control)
        return;
    const std::string_view wanted = text ? text : "";
    std::string value = HostDisplayText(host.Encoding, wanted);
    if (HostTextFor(host.Encoding, wanted))
        host.Texts->StandIns.erase(control);
    else
        host.Texts->StandIns[control] = {value, std::string(wanted)};
    ValueRecord record{};
    // The size given to the host counts the terminator, hence the one added.
    record.string = {VALUE_STRING, value.data(), static_cast<int>(value.size()) + 1};
    control->set(control, CTL_VALUE, &record);
}

void DrawControl(const HostServices &, ControlID control, int mode)
{
    if (control)
        control->draw(control, mode);
}

void MoveControl(const HostServices &host, ControlID control, int x, int y)
{
    SetControlInt(host, control, CTL_X, x);
    SetControlInt(host, control, CTL_Y, y);
}

void RunPanelModally(const HostServices &host, PanelID panel, bool &isOpen)
{
    if (!host.PanelServices || !panel)
        return;
    // Clears the flag in its destructor, so it is reset on every way out of the function, an
    // exception included. When there is no panel to open, the flag is left untouched.
    struct OpenWhile {
        bool &Flag;
        explicit OpenWhile(bool &flag) : Flag(flag) { Flag = true; }
        ~OpenWhile() { Flag = false; }
    } open(isOpen);
    host.PanelServices->open(panel, PANEL_OPEN_BLOCKING);
}

int GetPanelInt(const HostServices &host, PanelID panel, int attribute)
{
    int value = 0;
    if (host.PanelServices && panel)
        host.PanelServices->get(panel, attribute, &value);
    return value;
}

void SetPanelInt(const HostServices &host, PanelID panel, int attribute, int value)
{
    // The host receives the address of the value here, unlike in SetPanelPointer.
    if (host.PanelServices && panel)
        host.PanelServices->set(panel, attribute, &value);
}

void SetPanelPointer(const HostServices &host, PanelID panel, int attribute, void *pointer)
{
    // Pointer attributes travel as the argument itself, not through it.
    if (host.PanelServices && panel)
        host.PanelServices->set(panel, attribute, pointer);
}

// The table may be null even when the panel services exist, so callers test it and the entry they
// need before drawing.
const DrawServices *Drawing(const HostServices &host)
{
    return host.PanelServices ? host.PanelServices->drawFuncs : nullptr;
}
