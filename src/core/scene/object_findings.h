// What the readers of the object formats add to a reading: the image files
// they find and the reasons they read a part of the file only in part.
#ifndef DIRVANE_OBJECT_FINDINGS_H
#define DIRVANE_OBJECT_FINDINGS_H

#include "core/scene/big_endian_cursor.h"
#include "core/scene/file_reference.h"
#include "core/scene/iff_chunks.h"

#include <optional>
#include <string>
#include <string_view>

// An image named in the chunks given, outermost first ("CLIP STIL").
FileReference &AddImage(FileReading &reading, std::string_view written, std::string chunk);

// A note on the part of the file named by where: "CLIP 3: ...".
void AddNote(FileReading &reading, std::string_view where, std::string_view what);

// The reason the chunks were not all whole, if any, as a note on where.
void NoteDamage(FileReading &reading, std::string_view where, const IffChunks &chunks);

// The next string; none, with a note on where, when its null byte is not
// inside the chunk (its end is lost, so no name is made of what is left).
std::optional<std::string_view> ReadName(BigEndianCursor &cursor, FileReading &reading, std::string_view where);

// A clip's source that is one file, its name the next string: the image,
// or a note on where when the name is damaged or empty.
void AddFileImage(BigEndianCursor &cursor, FileReading &reading, std::string_view where, std::string chunk);

#endif
