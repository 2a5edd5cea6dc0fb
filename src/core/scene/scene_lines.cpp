/*
 * Walks the bytes by one position, which Next leaves just past a line's end.
 */
#include "core/scene/scene_lines.h"

#include "core/text/line_numbers.h"

std::optional<SceneLine> SceneLines::Next()
{
    if (Position >= Bytes.size())
        return std::nullopt;
    const std::size_t end = LineEndFrom(Bytes, Position);
    const SceneLine line{++Number, Bytes.substr(Position, end - Position)};
    // The bytes "a" alone give true; with a line end after them, false.
    LastCut = end == Bytes.size();
    Position = end;
    if (Position < Bytes.size() && Bytes[Position] == '\r')
        ++Position;
    if (Position < Bytes.size() && Bytes[Position] == '\n')
        ++Position;
    return line;
}
