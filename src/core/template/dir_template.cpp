#include "core/template/dir_template.h"

#include "core/path/path_kinds.h"
#include "core/path/path_utils.h"
#include "core/text/equal_ignoring_case.h"
#include "core/text/white_space.h"
#include "core/text/word_cursor.h"

#include <algorithm>
#include <cctype>
#include <cstddef>

namespace {

constexpr std::string_view HeaderWord = "DirvaneTemplate";
constexpr int TemplateVersion = 1;

// Reads a template's bytes as lines of its own break style.
class TemplateInput : public WordCursor {
public:
    TemplateInput(std::string_view bytes, LineBreakStyle style) : WordCursor(bytes), Style(style) {}

    // A whole decimal number after any white space; none when there is none.
    std::optional<long long> NextNumber()
    {
        SkipBlanks();
        std::size_t at = Position;
        const bool negative = at < Bytes.size() && Bytes[at] == '-';
        if (at < Bytes.size() && (Bytes[at] == '-' || Bytes[at] == '+'))
            ++at;
        const std::size_t digits = at;
        long long value = 0;
        for (; at < Bytes.size() && std::isdigit(static_cast<unsigned char>(Bytes[at])); ++at)
            value = value > 1'000'000'000 ? value : value * 10 + (Bytes[at] - '0');
        if (at == digits)
            return std::nullopt;
        Position = at;
        return negative ? -value : value;
    }

    // The next line without its break: at most the line limit; a longer
    // line goes on as the next one.
    std::string_view NextLine(std::size_t limit = TemplateLineLimit)
    {
        LineStart = Position;
        while (!AtEnd() && BreakLength(Position) == 0 && Position - LineStart < limit)
            ++Position;
        const std::string_view line = Bytes.substr(LineStart, Position - LineStart);
        Position += BreakLength(Position);
        return line;
    }

    // Passes over the rest of the line and its break, however long it is.
    void SkipLine() { NextLine(Bytes.size()); }

    // The number of the line the last NextLine read, as an editor counts
    // lines: from 1, by the breaks of the file's style before it.  The rest
    // of a line too long for one read is still on the same line.
    std::size_t LineNumber() const
    {
        std::size_t number = 1;
        for (std::size_t at = 0; at < LineStart;) {
            const std::size_t length = BreakLength(at);
            number += length != 0 ? 1 : 0;
            at += std::max<std::size_t>(length, 1);
        }
        return number;
    }

private:
    // The length of the line break at the position, 0 when there is none.
    std::size_t BreakLength(std::size_t at) const
    {
        if (at >= Bytes.size())
            return 0;
        switch (Style) {
        case LineBreakStyle::Lf:
            return Bytes[at] == '\n' ? 1 : 0;
        case LineBreakStyle::Cr:
            return Bytes[at] == '\r' ? 1 : 0;
        case LineBreakStyle::CrLf:
            break;
        }
        return Bytes.substr(at, 2) == "\r\n" ? 2 : 0;
    }

    LineBreakStyle Style;
    std::size_t LineStart = 0;
};

// Why the directory line, trimmed, cannot be made under the content root;
// none when it can.
std::optional<TemplateReadFailure> LineFailure(const std::string &line)
{
    if (IsAbsolutePath(line.c_str()))
        return TemplateReadFailure::AbsolutePath;
    // How many levels below the root the parts so far lead; joined onto the
    // root, a leading "/" climbs above it before any part.
    std::ptrdiff_t depth = line.front() == '/' ? -1 : 0;
    bool outside = depth < 0;
    for (std::size_t start = 0; start <= line.size();) {
        const std::size_t end = std::min(line.find_first_of("\\/", start), line.size());
        const std::string_view part = std::string_view(line).substr(start, end - start);
        start = end + 1;
        if (IsDeviceName(part))
            return TemplateReadFailure::DeviceName;
        const std::string_view name = part.substr(0, part.find_last_not_of(' ') + 1);
        if (name == "..")
            outside = outside || --depth < 0;
        else if (!name.empty() && name != ".")
            ++depth;
    }
    if (outside)
        return TemplateReadFailure::OutsideRoot;
    return std::nullopt;
}

TemplateDocument Failed(TemplateReadFailure failure, std::optional<TemplateLine> line = std::nullopt)
{
    TemplateDocument document;
    document.Failure = failure;
    document.FailedLine = std::move(line);
    return document;
}

} // namespace

LineBreakStyle DetectLineBreakStyle(std::string_view bytes)
{
    const std::size_t first = bytes.find_first_of("\r\n");
    if (first == std::string_view::npos)
        return LineBreakStyle::CrLf;
    if (bytes[first] == '\n')
        return LineBreakStyle::Lf;
    return first + 1 < bytes.size() && bytes[first + 1] == '\n' ? LineBreakStyle::CrLf : LineBreakStyle::Cr;
}

TemplateDocument ReadTemplateDocument(std::string_view bytes)
{
    TemplateInput input(bytes, DetectLineBreakStyle(bytes));
    const std::optional<std::string_view> header = input.NextWord();
    if (!header || header->size() > TemplateLineLimit || !EqualIgnoringCase(*header, HeaderWord))
        return Failed(TemplateReadFailure::NotATemplate);
    if (input.NextNumber() != TemplateVersion)
        return Failed(TemplateReadFailure::UnsupportedVersion);
    input.SkipLine();

    TemplateDocument document;
    do {
        // A NUL byte ends the line's text, as it ends the path made of it.
        const std::string_view read = input.NextLine();
        const std::string line(TrimmedOfWhite(read.substr(0, read.find('\0'))));
        if (line.empty() || line.front() == ';')
            continue;
        if (const std::optional<TemplateReadFailure> failure = LineFailure(line))
            return Failed(*failure, TemplateLine{input.LineNumber(), line});
        document.Directories.push_back(line);
    } while (!input.AtEnd());
    return document;
}

std::string ExampleTemplateBytes()
{
    static constexpr const char *Header[] = {
        "DirvaneTemplate 1",
        "; This is a comment.  Any line that starts with a semi-colon is a comment.",
        ";  The first line of a Dirvane Template must be exactly as above,",
        ";  containing first the word DirvaneTemplate, and then the number",
        ";  1 (one).  The number is the version of the template, which may change",
        ";  as more features are added in the future.",
        ";",
        "; Insert the names of the directories you want to create after these",
        ";  comments.  The paths should be relative to the content directory, so no",
        ";  drive letters.  Sub-directories can also be specified, such as",
        ";  Scenes/Test.  All blank and commented lines will be skipped. All leading",
        ";  and trailing white space will be removed before creating any directories.",
        ";  Each directory must otherwise be on it's own line.",
        "",
        "; Default Directories",
    };
    std::string bytes;
    for (const char *line : Header)
        bytes.append(line).append("\r\n");
    for (const char *directory : DefaultContentDirs)
        bytes.append(directory).append("\r\n");
    return bytes;
}
