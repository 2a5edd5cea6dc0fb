#include "core/scene/lwob_surface.h"

#include "core/scene/big_endian_cursor.h"
#include "core/scene/iff_chunks.h"
#include "core/scene/object_findings.h"

#include <string>

namespace {

bool NamesImage(std::string_view id)
{
    return id == "TIMG" || id == "TALP" || id == "RIMG";
}

bool EndsWith(std::string_view text, std::string_view end)
{
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// An image's name: "(none)" or an empty one names no image.  A name ending
// in "(sequence)" is kept as written: which frames' files it stands for is
// not known, so none is made up.
void AddSurfaceImage(const IffChunk &part, FileReading &reading, const std::string &where)
{
    BigEndianCursor cursor(part.Data);
    const std::string partWhere = where + " " + std::string(part.Id);
    const auto name = ReadName(cursor, reading, partWhere);
    if (!name || name->empty() || *name == "(none)")
        return;
    AddImage(reading, *name, "SURF " + std::string(part.Id));
    if (EndsWith(*name, "(sequence)"))
        AddNote(reading, partWhere,
                "\"" + std::string(*name) + "\" is listed as written: which files a sequence named this way stands "
                                            "for is not known");
}

} // namespace

void ReadLwobSurface(std::string_view data, FileReading &reading)
{
    BigEndianCursor cursor(data);
    const auto name = ReadName(cursor, reading, "SURF");
    if (!name)
        return;
    const std::string where = "SURF \"" + std::string(*name) + "\"";
    const IffChunks parts = SplitChunks(cursor.Rest(), SizeField::U2);
    NoteDamage(reading, where, parts);
    for (const IffChunk &part : parts.Chunks)
        if (NamesImage(part.Id))
            AddSurfaceImage(part, reading, where);
}
