#include "plugin/create/read_template.h"

#include "core/template/dir_template.h"
#include "core/text/file_text.h"
#include "os/os_services.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/create_status_line.h"
#include "plugin/view/no_answer_messages.h"

namespace {

// Sets the failure status first, then shows the message.
std::nullopt_t Refuse(PluginState &state, const char *status, const char *message, const char *secondLine)
{
    SetCreateStatus(state, status, -1.0f);
    ShowError(state, message, secondLine);
    return std::nullopt;
}

} // namespace

std::optional<std::vector<std::string>> ReadTemplate(PluginState &state, const std::string &path)
{
    const char *file = path.c_str();
    if (path.empty())
        return Refuse(state, "Invalid template specified", "Dirvane Error:  You must supply a valid template; aborting.",
                      nullptr);
    FileFault fault = FileFault::None;
    const std::optional<std::string> bytes = ReadWholeFileWithin(file, AnswerWaitMilliseconds, &fault);
    if (fault == FileFault::NotFound)
        return Refuse(state, "Template doesn't exist", "Dirvane Error:  The following template file doesn't exist; aborting:",
                      file);
    if (fault == FileFault::NoAnswer)
        return Refuse(state, "Template's server did not answer", TemplateNoAnswerMessage, file);
    if (!bytes)
        return Refuse(state, "Error occured while opening template",
                      "Dirvane Error:  An error occured opening the template file; aborting:", file);
    TemplateDocument document = ReadTemplateDocument(FileText(*bytes));
    if (!document.Failure)
        return std::move(document.Directories);
    switch (*document.Failure) {
    case TemplateReadFailure::NotATemplate:
        return Refuse(state, "File is not a Dirvane Template", "Dirvane Error:  File is not a Dirvane Template:", file);
    case TemplateReadFailure::UnsupportedVersion:
        return Refuse(state, "Unsupported template version", "Dirvane Error:  Unsupported version found in template:", file);
    case TemplateReadFailure::AbsolutePath:
        break;
    }
    return Refuse(state, "Template cannot contain absolute paths",
                  "Dirvane Error:  Template cannot contain absolute paths; aborting", file);
}
