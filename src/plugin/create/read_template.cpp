/*
 * Turns a template path into its list of directories in stages: the path is tested, the file is
 * read within a size and a waiting limit, and its text is parsed. The first stage that fails ends
 * the work through one of the two Refuse overloads, which report the reason and return nullopt, so
 * that a single return statement both tells the user and gives the caller its empty result. The
 * specific read faults are tested before the general one, which would otherwise hide their
 * messages.
 */
#include "plugin/create/read_template.h"

#include "core/template/dir_template.h"
#include "core/text/file_text.h"
#include "core/text/megabytes.h"
#include "os/os_services.h"
#include "plugin/state/plugin_state.h"
#include "plugin/view/create_status_line.h"
#include "plugin/view/no_answer_messages.h"

#include <string>

namespace {

// Sets the failure status first, then shows the message.
std::nullopt_t Refuse(PluginState &state, const char *status, const char *message, const char *secondLine)
{
    SetCreateStatus(state, status, -1.0f);
    ShowError(state, message, secondLine);
    return std::nullopt;
}

// Refuses the template for one of its lines, named by its number and text.
std::nullopt_t Refuse(PluginState &state, const TemplateLine &line, const char *wrong, const char *file)
{
    const std::string said = std::to_string(line.Number) + " " + wrong + ": \"" + line.Text + "\"";
    return Refuse(state, ("Template line " + said).c_str(),
                  ("Dirvane Error:  Template line " + said + "; aborting").c_str(), file);
}

} // namespace

std::optional<std::vector<std::string>> ReadTemplate(PluginState &state, const std::string &path)
{
    const char *file = path.c_str();
    // Tested before any file access; there is no name to show, so the second line is null.
    if (path.empty())
        return Refuse(state, "Invalid template specified", "Dirvane Error:  You must supply a valid template; aborting.",
                      nullptr);
    const BoundedFileRead read = ReadWholeFileWithin(file, TemplateByteLimit, AnswerWaitMilliseconds);
    if (read.Fault == FileFault::NotFound)
        return Refuse(state, "Template doesn't exist", "Dirvane Error:  The following template file doesn't exist; aborting:",
                      file);
    if (read.Fault == FileFault::NoAnswer)
        return Refuse(state, "Template's server did not answer", TemplateNoAnswerMessage, file);
    if (read.TooLargeSize) {
        const std::string sizes = Megabytes(*read.TooLargeSize) + ", at most " + Megabytes(TemplateByteLimit);
        return Refuse(state, ("Template is too large (" + sizes + ")").c_str(),
                      ("Dirvane Error:  The template file is too large (" + sizes + "); aborting:").c_str(), file);
    }
    if (read.Fault == FileFault::OutOfMemory)
        return Refuse(state, "Not enough memory to read the template",
                      "Dirvane Error:  Not enough memory to read the template file; aborting:", file);
    // Catches whatever faults the tests above did not name; past this point Bytes holds a value
    // and may be dereferenced.
    if (!read.Bytes)
        return Refuse(state, "Error occured while opening template",
                      "Dirvane Error:  An error occured opening the template file; aborting:", file);
    TemplateDocument document = ReadTemplateDocument(FileText(*read.Bytes));
    if (!document.Failure)
        return std::move(document.Directories);
    // There is no default: a failure without a case of its own would leave the switch and be
    // reported as an absolute path.
    switch (*document.Failure) {
    case TemplateReadFailure::NotATemplate:
        return Refuse(state, "File is not a Dirvane Template", "Dirvane Error:  File is not a Dirvane Template:", file);
    case TemplateReadFailure::UnsupportedVersion:
        return Refuse(state, "Unsupported template version", "Dirvane Error:  Unsupported version found in template:", file);
    case TemplateReadFailure::DeviceName:
        return Refuse(state, *document.FailedLine, "names a device", file);
    case TemplateReadFailure::OutsideRoot:
        return Refuse(state, *document.FailedLine, "leads out of the content root", file);
    case TemplateReadFailure::AbsolutePath:
        break;
    }
    return Refuse(state, "Template cannot contain absolute paths",
                  "Dirvane Error:  Template cannot contain absolute paths; aborting", file);
}
