// A plain stand-in for Layout built on host_records.h alone: it serves the
// globals a generic command looks up, records what the module does through
// them, and plays the user when the module opens a panel modally.  Only one
// exists at a time, since the host's entry points carry no pointer to it.
#pragma once

#include "host_records.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What the blocking open saw in the panel's list, through the list's own callbacks.
struct ListReading {
    int rows = 0;
    std::vector<std::string> headers;
    std::vector<std::vector<std::string>> cells;
};

struct HostPanel {
    std::string title;
    void *reserved = nullptr; // create's second argument
    bool refused = false;     // create returned null
    bool destroyed = false;
    std::map<int, int> integers;
    std::map<int, void *> pointers;
};

// The record the module gets is `record`; its address is the control's id.
struct HostControl {
    layout::ControlRecord record{};
    HostPanel *panel = nullptr;
    std::string typeName;
    int descriptorType = -1;
    std::string label;
    layout::GlobalLookup globalFunAtAdd = nullptr; // the panel table's globalFun when the control was added
    layout::MultiListDescriptor list{};            // for list controls, copied when added
    std::map<int, int> integers;
    std::map<int, void *> pointers;
    std::string text; // the value of controls with a string descriptor
};

struct AttributeCall {
    bool onControl;
    bool isSet;
    int attribute;
};

struct PanelOpening {
    HostPanel *panel;
    int flags;
    std::optional<ListReading> list; // read while a blocking open runs
};

// The Layouts this host plays: 6 to 9.6 (version 2, the oldest names, texts
// in the system's code page) or 2020 to 2025 (version 7, only the newest
// names, longer tables, UTF-8 texts).
enum class HostEra { Layout96, Layout2025 };

class RecordingHost {
public:
    RecordingHost();
    ~RecordingHost();
    RecordingHost(const RecordingHost &) = delete;
    RecordingHost &operator=(const RecordingHost &) = delete;

    // The function the module gets to look up the host's globals.
    static void *__cdecl Lookup(const char *name, int useMode) noexcept;
    // The generic-command record, the longer one of 2020 and later.
    layout::GenericCommandRecord *GenericCommand() { return &genericCommand_.first; }

    // What the host offers.
    HostEra era = HostEra::Layout96;
    std::string settingsDirectory;
    std::string contentDirectory;
    std::uint32_t productWord = layout::ProductWord(9, 6);
    bool refusePanels = false;
    int questionAnswer = 0; // what every question gets: 0 the user cancels

    // The record the commands of a master's event go through, with the
    // generic record's entries.
    layout::MasterAccessRecord Access(int eventCode, void *eventData);

    // What the module did.
    std::vector<std::string> lookups;  // global names, in order
    std::vector<std::string> messages; // "entry: line1 | line2", questions "entry: title | line1 | line2"
    std::vector<std::unique_ptr<HostPanel>> panels; // every create call
    std::vector<std::unique_ptr<HostControl>> controls;
    std::vector<AttributeCall> attributeCalls;
    std::vector<PanelOpening> openings;
    std::vector<std::string> evaluatedCommands;
    std::vector<std::string> otherCalls; // every other entry, by name ("destroy", "drawBox", "control draw", ...)

    // The host's side of its tables, for its entry points.
    static RecordingHost &Current();
    HostPanel *LivePanel(layout::PanelId panel);
    HostControl *LiveControl(layout::ControlRecord *control);
    layout::PanelServicesTable &PanelServices() { return panelServices_.first; }
    const layout::DisplayMetrics &Metrics() const { return metrics_; }

private:
    // Each table is the era's longest; an older era serves its first part.
    layout::MessageTable2018 messageTable_;
    layout::DrawingTable drawingTable_;
    layout::PanelServicesTable2020 panelServices_;
    layout::GenericCommandRecord2020 genericCommand_;
    layout::DisplayMetrics metrics_{1920, 1080, 1, 1, 1 << 24, 24, 14, 11};
};
