/*
 * Runs Save on the active state when the button is used, and reports a failed write both on the
 * status line and in a message.
 */
#include "plugin/create/save_example_template.h"

#include "core/template/dir_template.h"
#include "os/os_services.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/create_status_line.h"

namespace {

void Save(PluginState &state)
{
    const std::string path = GetControlText(state, state.SaveExample);
    // Without a file name nothing is written and nothing is reported.
    if (path.empty())
        return;
    ReplaceFault failedAt = ReplaceFault::None;
    if (ReplaceFileContents(path.c_str(), ExampleTemplateBytes(), &failedAt))
        return;
    // Failing to create the temporary file has its own wording; every other fault is reported as
    // an I/O error.
    if (failedAt == ReplaceFault::CreateTemporary) {
        ShowError(state, "Dirvane Error:  Error creating example template; aborting:", path.c_str());
        SetCreateStatus(state, "Error creating example template; save aborted", -1.0f);
    } else {
        SetCreateStatus(state, "File I/O error writing example template, save aborted", -1.0f);
        ShowError(state, "Dirvane Error:  File I/O error occured writing example template; aborting:", path.c_str());
    }
}

} // namespace

void HOST_CALL SaveExampleTemplate(ControlID, void *)
{
    WithActiveState(Save);
}
