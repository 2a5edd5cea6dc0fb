#include "core/scene/scenes_folder.h"

#include "core/path/written_path.h"
#include "core/text/equal_ignoring_case.h"

std::optional<std::string> FolderAboveScenesFolder(std::string_view file)
{
    const std::optional<std::string> full = NormalFullPath(file);
    if (!full)
        return std::nullopt;
    // From the file's own folder up, each folder's name is the text between
    // two separators; the root is never a "Scenes" folder.
    std::string_view folder(*full);
    for (std::size_t end = folder.rfind('\\'); end != std::string_view::npos && end > 0; end = folder.rfind('\\')) {
        folder = folder.substr(0, end);
        const std::size_t start = folder.rfind('\\');
        if (start == std::string_view::npos)
            return std::nullopt;
        if (EqualIgnoringCase(folder.substr(start + 1), "Scenes")) {
            const std::string above(folder.substr(0, start));
            return NormalFullPath(above.back() == ':' ? above + '\\' : above);
        }
    }
    return std::nullopt;
}
