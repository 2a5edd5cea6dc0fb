// The scene keywords whose value, written unquoted to the end of the line,
// names a file; and how the value is taken from the line.
#ifndef DIRVANE_SCENE_KEYWORDS_H
#define DIRVANE_SCENE_KEYWORDS_H

#include "core/scene/file_reference.h"

#include <string_view>

// The value's fixed leading tokens before the path.
enum class ValueForm {
    PathOnly,      // LoadObject path
    LayerThenPath, // LoadObjectLayer layer [item id] path
};

struct PathKeyword {
    std::string_view Word;
    ReferenceKind Kind;
    ValueForm Form;
};

// The keyword the line's first word is, or none.
const PathKeyword *FindPathKeyword(std::string_view word);

struct KeywordValue {
    enum class Outcome {
        Path,          // a file is named
        Empty,         // the value is empty (a v3 BGImage whose image is in the block after it)
        NotUnderstood, // the leading tokens are not of the keyword's form
    };
    Outcome Result = Outcome::Empty;
    std::string_view Path;
};

// The path the keyword's line names; `rest` is the line after the keyword.
KeywordValue ReadKeywordValue(const PathKeyword &keyword, std::string_view rest);

#endif
