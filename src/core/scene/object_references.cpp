/*
 * Checks the IFF header of an object, then hands the bytes after it to the reader for its form
 * type. One FileReading is passed through all of them and collects references and notes. A header
 * that fails a check returns early with a note and Recognised never set here.
 */
#include "core/scene/object_references.h"

#include "core/scene/big_endian_cursor.h"
#include "core/scene/iff_chunks.h"
#include "core/scene/lwo2_clip.h"
#include "core/scene/lwo3_forms.h"
#include "core/scene/lwob_surface.h"
#include "core/scene/object_findings.h"

#include <string>

namespace {

// Each top-level chunk of that identifier, read by the reader given.
void ReadEachChunk(std::string_view body, std::string_view id, void (*read)(std::string_view, FileReading &),
                   FileReading &reading)
{
    const IffChunks chunks = SplitChunks(body, SizeField::U4);
    // Noted once for the whole form, ahead of the notes the single chunks add.
    NoteDamage(reading, "FORM " + reading.Format, chunks);
    for (const IffChunk &chunk : chunks.Chunks)
        if (chunk.Id == id)
            read(chunk.Data, reading);
}

} // namespace

FileReading ReadObjectReferences(std::string_view bytes)
{
    FileReading reading;
    BigEndianCursor cursor(bytes);
    if (cursor.Id4() != "FORM") {
        reading.Notes.push_back("not an IFF file: it does not begin with FORM");
        return reading;
    }
    // Not tested by itself: the type lies after the size, so a type that was read means the size
    // was read too, and it can be dereferenced below.
    const auto declared = cursor.U4();
    const auto type = cursor.Id4();
    if (!type) {
        reading.Notes.push_back("too short for the header of an IFF FORM (" + std::to_string(bytes.size()) + " bytes)");
        return reading;
    }
    if (*type != "LWOB" && *type != "LWLO" && *type != "LWO2" && *type != "LWO3") {
        reading.Notes.push_back("an IFF FORM of type " + ChunkName(*type) + ", not a LightWave object");
        return reading;
    }
    // Twelve bytes have been read by now, so the size less 8 cannot wrap; a file of 100 bytes
    // should declare 92.
    reading.Recognised = true;
    reading.Format = std::string(*type);
    // The size counts the form's type and chunks; a file that holds more or
    // less is read to its end.
    if (*declared != bytes.size() - 8)
        reading.Notes.push_back("the FORM declares " + std::to_string(*declared) + " bytes after its size, the file holds " +
                                std::to_string(bytes.size() - 8) + "; read what is there");
    if (*type == "LWO3")
        ReadLwo3Forms(cursor.Rest(), reading);
    else if (*type == "LWO2")
        ReadEachChunk(cursor.Rest(), "CLIP", ReadLwo2Clip, reading);
    else
        ReadEachChunk(cursor.Rest(), "SURF", ReadLwobSurface, reading);
    return reading;
}
