#include "core/scene/scene_keywords.h"

#include "core/scene/scene_tokens.h"

#include <array>

namespace {

constexpr std::array<PathKeyword, 12> PathKeywords{{
    {"LoadObject", ReferenceKind::Object, ValueForm::PathOnly},
    {"LoadObjectLayer", ReferenceKind::Object, ValueForm::LayerThenPath},
    {"BGImage", ReferenceKind::Image, ValueForm::PathOnly},
    {"FGImage", ReferenceKind::Image, ValueForm::PathOnly},
    {"FGAlphaImage", ReferenceKind::Image, ValueForm::PathOnly},
    {"TextureImage", ReferenceKind::Image, ValueForm::PathOnly},
    {"RadiosityCacheFilePath", ReferenceKind::Cache, ValueForm::PathOnly},
    {"SaveRGBImagesPrefix", ReferenceKind::Output, ValueForm::PathOnly},
    {"SaveAlphaImagesPrefix", ReferenceKind::Output, ValueForm::PathOnly},
    {"SaveAnimationName", ReferenceKind::Output, ValueForm::PathOnly},
    {"SaveANIMFileName", ReferenceKind::Output, ValueForm::PathOnly},
    {"SaveFramestoresComment", ReferenceKind::Output, ValueForm::PathOnly},
}};

bool AllOf(std::string_view text, std::string_view allowed)
{
    return !text.empty() && text.find_first_not_of(allowed) == std::string_view::npos;
}

// An object's item id: eight hex digits whose first, the item type, is 1.
bool IsObjectItemId(std::string_view token)
{
    return token.size() == 8 && token.front() == '1' && AllOf(token, "0123456789abcdefABCDEF");
}

// A path made of blanks alone names no file.
KeywordValue PathValue(std::string_view path)
{
    if (path.find_first_not_of(" \t") == std::string_view::npos)
        return {KeywordValue::Outcome::Empty, {}};
    return {KeywordValue::Outcome::Path, path};
}

// The layer number, then, from version 4 on, the item id, then the path.  The
// id is told by its shape rather than by the version, so that a file whose
// version does not match its lines still reads.
KeywordValue LayerThenPath(std::string_view value)
{
    const std::string_view layer = LeadingToken(value);
    if (!AllOf(layer, "0123456789"))
        return {KeywordValue::Outcome::NotUnderstood, {}};
    std::string_view path = AfterSeparator(value.substr(layer.size()));
    // An id with no path after it is a line cut short, not a file named
    // like an id.
    const std::string_view id = LeadingToken(path);
    if (IsObjectItemId(id))
        path = AfterSeparator(path.substr(id.size()));
    const KeywordValue read = PathValue(path);
    if (read.Result == KeywordValue::Outcome::Empty)
        return {KeywordValue::Outcome::NotUnderstood, {}};
    return read;
}

} // namespace

const PathKeyword *FindPathKeyword(std::string_view word)
{
    for (const PathKeyword &keyword : PathKeywords)
        if (keyword.Word == word)
            return &keyword;
    return nullptr;
}

KeywordValue ReadKeywordValue(const PathKeyword &keyword, std::string_view rest)
{
    const std::string_view value = AfterSeparator(rest);
    if (keyword.Form == ValueForm::LayerThenPath)
        return LayerThenPath(value);
    return PathValue(value);
}
