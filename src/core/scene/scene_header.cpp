#include "core/scene/scene_header.h"

#include "core/scene/scene_tokens.h"

std::variant<SceneHeader, std::string> ReadSceneHeader(SceneLines &lines)
{
    // Blanks after a header word are no part of it: an editor may leave them.
    const std::optional<SceneLine> first = lines.Next();
    if (!first || WithoutTrailingBlanks(first->Text) != "LWSC")
        return std::string("the file does not begin with the line LWSC: it is not a scene");
    const std::optional<SceneLine> second = lines.Next();
    if (!second)
        return std::string("the file ends before the version line that follows LWSC: it is not a scene");
    // Nine digits at most, which no version comes near and which always fit.
    const std::string_view digits = WithoutTrailingBlanks(second->Text);
    constexpr std::size_t MostDigits = 9;
    if (digits.empty() || digits.size() > MostDigits || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return std::string("line 2 is not a scene version number: it is not a scene");
    SceneHeader header;
    for (const char digit : digits)
        header.Version = header.Version * 10 + static_cast<std::uint32_t>(digit - '0');
    return header;
}

std::string SceneFormat(const SceneHeader &header)
{
    return "LWSC " + std::to_string(header.Version);
}
