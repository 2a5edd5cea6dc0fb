/*
 * Follows the nesting of blocks line by line. Read strips the openings from the front of a line
 * and the closings from its end, pushing and popping as it goes, so lines must come in file order.
 * Block names are kept as views, so the text of earlier lines must outlive the tracker.
 */
#include "core/scene/scene_blocks.h"

#include "core/scene/scene_tokens.h"

namespace {

// Whether the text starts with the brace as a token of its own.
bool StartsWithBrace(std::string_view text, char brace)
{
    return !text.empty() && text.front() == brace && (text.size() == 1 || IsSceneBlank(text[1]));
}

bool EndsWithBrace(std::string_view text, char brace)
{
    return !text.empty() && text.back() == brace && (text.size() == 1 || IsSceneBlank(text[text.size() - 2]));
}

} // namespace

BlockContent BlockTracker::Read(std::string_view line, std::size_t number)
{
    std::string_view text = WithoutTrailingBlanks(WithoutLeadingBlanks(line));
    bool opened = false;
    // For { Clip { Still "a" } } this pushes Clip and Still, then the loop below counts two
    // closings and leaves "a", whose word is Still.
    while (StartsWithBrace(text, '{')) {
        text = WithoutLeadingBlanks(text.substr(1));
        const std::string_view name = LeadingToken(text);
        Push(name, number);
        text = WithoutLeadingBlanks(text.substr(name.size()));
        opened = true;
    }
    std::size_t closes = 0;
    while (EndsWithBrace(text, '}')) {
        text = WithoutTrailingBlanks(text.substr(0, text.size() - 1));
        ++closes;
    }

    BlockContent content;
    content.InClip = ClipDepth != 0;
    // A blank line sets this too.
    content.OnlyCloses = !opened && text.empty();
    content.Text = text;
    if (text.empty() || text.front() == '"') {
        content.Word = Innermost();
        content.Value = text;
    } else {
        content.Word = LeadingToken(text);
        content.Value = AfterSeparator(text.substr(content.Word.size()));
    }
    // Popped only now, because the word and InClip above belong to the blocks these braces close.
    for (; closes > 0; --closes)
        Pop();
    return content;
}

void BlockTracker::Push(std::string_view name, std::size_t number)
{
    if (Open == 0)
        FirstLine = number;
    if (Open < NamesKept)
        Names[Open] = name;
    ++Open;
    // A Clip nested in another leaves the depth alone, or closing the inner one would end the
    // outer too early.
    if (ClipDepth == 0 && name == "Clip")
        ClipDepth = Open;
}

// A "}" with no block open is passed over: the blocks around it are as
// they were.
void BlockTracker::Pop()
{
    if (Open == 0)
        return;
    if (Open == ClipDepth)
        ClipDepth = 0;
    --Open;
}

std::string_view BlockTracker::Innermost() const
{
    // Past 64 open blocks the name is empty rather than that of an outer block.
    return Open > 0 && Open <= NamesKept ? Names[Open - 1] : std::string_view();
}

std::optional<std::string_view> QuotedText(std::string_view value)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return std::nullopt;
    const std::string_view inside = value.substr(1, value.size() - 2);
    if (inside.find('"') != std::string_view::npos)
        return std::nullopt;
    return inside;
}
