// The first two lines of a scene file: the literal LWSC, then the version
// as a decimal integer.
#ifndef DIRVANE_SCENE_HEADER_H
#define DIRVANE_SCENE_HEADER_H

#include "core/scene/scene_lines.h"

#include <cstdint>
#include <string>
#include <variant>

// The highest scene version whose keywords are known.
inline constexpr std::uint32_t NewestKnownSceneVersion = 5;

struct SceneHeader {
    std::uint32_t Version = 0;
};

// The header read from the first lines, or why the bytes are not a scene.
std::variant<SceneHeader, std::string> ReadSceneHeader(SceneLines &lines);

// "LWSC 3".
std::string SceneFormat(const SceneHeader &header);

#endif
