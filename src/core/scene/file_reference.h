// What a reader of a scene or object file found in it: every file it
// refers to, as written, with its kind and where it stands, and what it
// read but could not understand.
#ifndef DIRVANE_FILE_REFERENCE_H
#define DIRVANE_FILE_REFERENCE_H

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// What the referred file is to the scene: only objects and images are
// inputs a render needs; a cache may be read or written, an output is
// written by the render, and "other" is any other file named.
enum class ReferenceKind { Object, Image, Cache, Output, Other };

struct FileReference {
    ReferenceKind Kind = ReferenceKind::Other;
    // The text exactly as the file holds it (quotes dropped where the
    // file's syntax quotes it); for an image sequence its pattern: the
    // prefix, '#' once per digit of the frame number, the suffix.
    std::string Written;
    // For an image sequence, the file of its first frame, which is the
    // one tested; none for a single file.
    std::optional<std::string> FirstFrame;
    // Where it stands: the line (from 1) in a scene; in an object the
    // chunks that hold it, outermost first ("CLIP STIL", "SURF TIMG").
    std::optional<std::size_t> Line;
    std::string Chunk;
};

// Something read but not understood (a plug-in's own data, a chunk of a
// kind not known), reported so that nothing is passed over in silence.
struct PassedOver {
    std::optional<std::size_t> Line; // in a scene
    std::string Text;                // the line, or the chunk's name and size in an object
};

struct FileReading {
    // Whether the bytes are a scene or object file at all; when not, Notes
    // says why and nothing else is filled.
    bool Recognised = false;
    // The format as its header names it: "LWSC 3", "LWO2", "LWOB", "LWLO", "LWO3".
    std::string Format;
    std::vector<FileReference> References;
    // Texts for the reader of the output: a scene version newer than the
    // ones known (read with the keywords known), the reason a damaged or
    // truncated file was read only in part.
    std::vector<std::string> Notes;
    std::vector<PassedOver> PassedOverItems;
};

#endif
