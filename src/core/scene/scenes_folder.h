// Where a scene's content directory is when no catalogue entry says: Layout
// keeps scenes in the content directory's "Scenes" folder.
#ifndef DIRVANE_SCENES_FOLDER_H
#define DIRVANE_SCENES_FOLDER_H

#include <optional>
#include <string>
#include <string_view>

// The folder above the nearest folder named "Scenes" (in any letter case)
// that holds the file, a full path; none when no such folder holds it.
std::optional<std::string> FolderAboveScenesFolder(std::string_view file);

#endif
