// What dirvane scene finds: every file a scene or object refers to (the
// scene's objects followed into their images), each resolved against the
// content directory and tested, and which content directory that is, and why.
#ifndef DIRVANE_SCENE_CHECK_H
#define DIRVANE_SCENE_CHECK_H

#include "core/scene/file_reference.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

struct CheckedReference {
    FileReference Reference;
    std::string In;                  // the full path of the file that holds it
    std::optional<std::string> Path; // the full path it leads to (a sequence's first frame); none when not a path
    std::optional<bool> Exists;      // none when the test did not answer, or for an output, which is not tested
    bool Inside = false;             // whether Path lies in the content directory
};

// Where a passed-over text stands.
struct PassedOverIn {
    std::string In;
    PassedOver Item;
};

enum class ContentFrom { Option, Entry, ScenesFolder, FilesFolder };

struct SceneCheck {
    std::string File;   // the full path of the scene or object checked
    std::string Format; // "LWSC 3", "LWO2"...
    std::string ContentDirectory;
    ContentFrom From = ContentFrom::FilesFolder;
    std::optional<std::size_t> EntryIndex; // the entry that holds the file, when one does
    std::string EntryName;
    std::vector<CheckedReference> References;
    std::vector<std::string> Notes;
    std::vector<PassedOverIn> PassedOverItems;
};

// Whether the reference is one the render needs: an object or an image.
// Caches, outputs and other files never count.
bool NeededByRender(const CheckedReference &reference);

// Whether an object or image the render needs is not there for it: missing,
// outside the content directory, or not answered; and whether any of these.
bool Missing(const CheckedReference &reference);
bool Outside(const CheckedReference &reference);
bool Unanswered(const CheckedReference &reference);
bool IsProblem(const CheckedReference &reference);

#endif
