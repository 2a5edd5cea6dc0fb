// The block structure of a scene: a line "{ Name" opens a block, a line "}"
// closes one; a line may open and close several ("{ Clip { Still "a" } }").
#ifndef DIRVANE_SCENE_BLOCKS_H
#define DIRVANE_SCENE_BLOCKS_H

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

// What a line of block syntax holds between its openings and closings.
struct BlockContent {
    // The content's first word; for a value standing alone ("path" under
    // "{ Still"), the name of the block that holds it.
    std::string_view Word;
    std::string_view Value; // the rest, after the separating blank
    std::string_view Text;  // all that lies between the braces
    bool InClip = false;    // inside a "{ Clip" block
    bool OnlyCloses = false; // nothing but "}"
};

class BlockTracker {
public:
    // Takes the line's openings and closings into account and returns what
    // lies between them, read in the blocks the openings leave open.
    BlockContent Read(std::string_view line, std::size_t number);

    std::size_t Depth() const { return Open; }
    // The line of the outermost block still open.
    std::size_t OutermostLine() const { return FirstLine; }

private:
    void Push(std::string_view name, std::size_t number);
    void Pop();
    std::string_view Innermost() const;

    // Names are kept for the innermost blocks up to this depth; deeper
    // blocks are only counted, so that a hostile file's nesting costs no
    // memory.
    static constexpr std::size_t NamesKept = 64;
    std::array<std::string_view, NamesKept> Names{};
    std::size_t Open = 0;
    std::size_t ClipDepth = 0; // the depth of the outermost open Clip block; 0 for none
    std::size_t FirstLine = 0;
};

// The text inside a quoted value, or none when the value is not one quoted
// string.  How a quote inside the string would be escaped is not known, so
// a value holding more than its two quotes is not read.
std::optional<std::string_view> QuotedText(std::string_view value);

#endif
