// The texts an activation hands to the host stay its own: an activation
// inside another (a master's event while a panel is open) returns and sets
// texts of its own without overwriting the other's.
#include "plugin/host/host_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A control of the host's that keeps the last text set into it.
struct HeldControl {
    ControlRecord Record{}; // first: its address is the control's id
    std::string Value;
};

HeldControl *Held(ControlID control)
{
    return reinterpret_cast<HeldControl *>(control);
}

void HOST_CALL SetValue(ControlID control, int, ValueRecord *value)
{
    Held(control)->Value = value->string.buffer;
}

void HOST_CALL GetValue(ControlID control, int, ValueRecord *value)
{
    Held(control)->Value.copy(value->string.buffer, static_cast<std::size_t>(value->string.length) - 1);
    value->string.buffer[Held(control)->Value.size()] = '\0';
}

TEST(HostTexts, AnActivationInsideAnotherKeepsItsOwnTexts)
{
    HostServices outer, inner;
    outer.Encoding = inner.Encoding = HostEncoding::SystemCodePage;

    const char *cell = ReturnedText(outer, "Jobs");
    std::vector<std::string> innerCells;
    for (int i = 0; i < 9; ++i)
        innerCells.push_back(ReturnedText(inner, "Scene " + std::to_string(i)));
    EXPECT_STREQ(cell, "Jobs");
    EXPECT_EQ(innerCells.back(), "Scene 8");

    // A text the code page cannot carry is shown by its code points; the
    // control gives the text itself back to the activation that set it.
    HeldControl control;
    control.Record.get = GetValue;
    control.Record.set = SetValue;
    const ControlID id = reinterpret_cast<ControlID>(&control);
    const std::string japan = "\xE6\x97\xA5";
    SetControlText(outer, id, japan.c_str());
    const std::string shown = control.Value;
    EXPECT_EQ(GetControlText(inner, id), shown);
    EXPECT_EQ(GetControlText(outer, id), japan);
}

} // namespace
