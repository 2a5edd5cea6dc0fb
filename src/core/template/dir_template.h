// Template files: the sub-directories to make under a new content root, one
// a line after a "DirvaneTemplate 1" header.  Reading and writing work on
// bytes only; the plug-in does the file work and the reporting.
#ifndef DIRVANE_DIR_TEMPLATE_H
#define DIRVANE_DIR_TEMPLATE_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The standard sub-directories of a content directory, in their order.
inline constexpr std::array<const char *, 7> DefaultContentDirs = {
    "Scenes", "Objects", "Images", "Motions", "Envelopes", "Surfaces", "Previews",
};

// The line breaks of a template: the first break in the file decides, and
// only breaks of that kind end a line.  A file without one is CrLf.
enum class LineBreakStyle { Lf = 0, Cr = 1, CrLf = 2 };
LineBreakStyle DetectLineBreakStyle(std::string_view bytes);

// A line holds at most this many characters; the rest of a longer line is
// read as the next line.  A longer header word is not the header word.
inline constexpr std::size_t TemplateLineLimit = 4095;

// A template file holds at most this many bytes (1 MB), far more than any
// list of directories needs; a larger file is refused before it is read.
inline constexpr std::uint64_t TemplateByteLimit = 1 << 20;

enum class TemplateReadFailure {
    NotATemplate,       // the first word is not "DirvaneTemplate"
    UnsupportedVersion, // no version, or not 1
    AbsolutePath,       // a directory line names a drive, a colon or a server
    DeviceName,         // a part of a directory line is a device's name (NUL, Scenes\CON)
    OutsideRoot,        // a directory line leads out of the content root (..\Elsewhere)
};

// The line a template was refused for.
struct TemplateLine {
    std::size_t Number = 0; // from 1, as an editor counts the file's lines in its break style
    std::string Text;       // trimmed, as it would have been made
};

struct TemplateDocument {
    std::vector<std::string> Directories; // trimmed, in file order; empty on failure
    std::optional<TemplateReadFailure> Failure;
    std::optional<TemplateLine> FailedLine; // for a failure of a directory line
};

// Reads a template's bytes: the header, then one directory per line, each
// up to any NUL byte in it and trimmed of blanks, tabs, CRs and LFs; empty
// lines and lines that begin with ";" are skipped.  The first directory line that cannot be made under
// the content root refuses the whole template: one that is absolute, that
// has a device's name as any part, or that leads out of the root.  A line
// leads out as the creation joins it onto the root (JoinPath): a leading "/"
// climbs one level, and every ".." part (blanks after it aside, which the
// system drops) climbs one level from where the parts before it led; "."
// parts, and ".." parts that stay below the root, are fine.
TemplateDocument ReadTemplateDocument(std::string_view bytes);

// The example template: a commented header that explains the format, then
// the standard directories, every line ended with CR LF.
std::string ExampleTemplateBytes();

#endif
