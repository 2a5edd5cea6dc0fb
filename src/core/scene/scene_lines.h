// The lines of a scene file one after another, as views into its bytes (no
// copy): a line ends with CR LF, LF or a CR alone.
#ifndef DIRVANE_SCENE_LINES_H
#define DIRVANE_SCENE_LINES_H

#include <cstddef>
#include <optional>
#include <string_view>

struct SceneLine {
    std::size_t Number = 0; // from 1
    std::string_view Text; // without its line end
};

class SceneLines {
public:
    explicit SceneLines(std::string_view bytes) : Bytes(bytes) {}

    // The next line, or none at the end of the bytes.
    std::optional<SceneLine> Next();

    // Whether the last line the file holds has text but no line end, as
    // when the file is cut inside it.
    bool EndsCut() const { return LastCut; }

private:
    std::string_view Bytes;
    std::size_t Position = 0;
    std::size_t Number = 0;
    bool LastCut = false;
};

#endif
