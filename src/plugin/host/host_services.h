// The host services of one activation and the small calls the plug-in makes
// through them.  Every call tolerates a missing table or handle: the host may
// not offer a service, and a control the host did not create is null.
#ifndef DIRVANE_HOST_SERVICES_H
#define DIRVANE_HOST_SERVICES_H

#include "layout/host_interface.h"
#include "core/text/text_buffer.h"
#include "plugin/host/host_text.h"

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

// The Layouts whose interfaces differ, told apart by the names their
// services answer to.
enum class HostEra { Layout6, Layout2015, Layout2018, Layout2020 };

// The texts an activation has handed to the host and must keep while the
// host may read them.  Each activation has its own, so that one activation
// inside another (a master's event while a panel is open) never overwrites
// the other's.
struct HostTexts {
    // Texts set into controls in a form the host could carry (see
    // HostDisplayText): what the control shows, and the text itself, so
    // that reading the control back before the user edits it gives the text.
    std::map<ControlID, std::pair<std::string, std::string>> StandIns;
    // The texts being shown through host pointers, reused in turn.
    std::array<std::string, 8> Returned;
    std::size_t NextReturned = 0;
};

// The tables of later eras only append to the oldest ones, and only the
// oldest entries are used, so each is held as the oldest table.
struct HostServices {
    HostLookupFunc HostLookup = nullptr;
    LayoutGeneric *GenericCommand = nullptr;
    const MessageServices *Messages = nullptr;
    DirectoryInfoFunc DirectoryInfo = nullptr;
    ::PanelServices *PanelServices = nullptr;
    HostEra Era = HostEra::Layout6;
    HostEncoding Encoding = HostEncoding::SystemCodePage;
    std::shared_ptr<HostTexts> Texts = std::make_shared<HostTexts>();
};

// Looks up each service by its newest name first, then the older ones, and
// tells the era (and so the encoding of texts) from the names that answered.
HostServices AcquireHostServices(HostLookupFunc lookup, LayoutGeneric *genericCommand);

// True when the host is a render node (ScreamerNet), which runs no commands
// and shows no one a question.
bool OnRenderNode(HostLookupFunc lookup);

// Error message box of the host; line2 may be null.
void ShowError(const HostServices &host, const char *line1, const char *line2 = nullptr);

// The host's OK/Cancel question; true for OK, false also when the host has none.
bool AskOkCancel(const HostServices &host, const char *title, const char *line1, const char *line2);

// The host's Yes/No/Cancel question; Cancel also when the host has none.
enum class YesNoCancel { Yes, No, Cancel };
YesNoCancel AskYesNoCancel(const HostServices &host, const char *title, const char *line1, const char *line2);

// The host's named directory ("Settings", "Content") in UTF-8, or none.
std::optional<std::string> HostDirectory(const HostServices &host, const char *kind);

// What became of a command line handed to the host.
enum class HostCommandResult {
    Accepted,   // the host ran it
    Refused,    // the host answered that it did not
    NotCarried, // the host's encoding cannot carry the text: it was not sent
};
HostCommandResult EvaluateCommand(const HostServices &host, std::string_view commandLine);

// A text returned to the host from a callback (a list cell, a popup item), in
// the host's encoding.  It lives until eight more such texts were returned
// by the same activation; the host copies or uses it before it asks again.
const char *ReturnedText(const HostServices &host, std::string_view text);

// Text drawn into a panel, and its width, in the host's encoding.
void DrawHostText(const HostServices &host, PanelID panel, std::string_view text, int colour, int x, int y);
int HostTextWidth(const HostServices &host, PanelID panel, std::string_view text);

// A control descriptor with every byte zero: a host of any era may read the
// whole of the largest descriptor it knows, and must find nulls past what
// the control uses.
ControlDesc BlankDescriptor();

// Control values and attributes.
int GetControlInt(const HostServices &host, ControlID control, int attribute);
void SetControlInt(const HostServices &host, ControlID control, int attribute, int value);
void SetControlPointer(const HostServices &host, ControlID control, int attribute, void *pointer);
std::string GetControlText(const HostServices &host, ControlID control);
void SetControlText(const HostServices &host, ControlID control, const char *text);
void DrawControl(const HostServices &host, ControlID control, int mode);
void MoveControl(const HostServices &host, ControlID control, int x, int y);

// Opens the panel modally and returns once the user closed it; isOpen is
// true in between, so that nothing is drawn into the panel while it is not
// on the screen.
void RunPanelModally(const HostServices &host, PanelID panel, bool &isOpen);

// Panel attributes.
int GetPanelInt(const HostServices &host, PanelID panel, int attribute);
void SetPanelInt(const HostServices &host, PanelID panel, int attribute, int value);
void SetPanelPointer(const HostServices &host, PanelID panel, int attribute, void *pointer);

// The drawing operations of the panel services, or null.
const DrawServices *Drawing(const HostServices &host);

#endif
