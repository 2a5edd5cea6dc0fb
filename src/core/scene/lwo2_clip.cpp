#include "core/scene/lwo2_clip.h"

#include "core/scene/big_endian_cursor.h"
#include "core/scene/iff_chunks.h"
#include "core/scene/object_findings.h"

#include <string>

namespace {

// A frame's number written with at least that many digits, zeros before.
std::string FrameNumber(int frame, std::size_t digits)
{
    std::string number = std::to_string(frame);
    if (number.size() < digits)
        number.insert(0, digits - number.size(), '0');
    return number;
}

// An image sequence: how many digits its frame numbers have, flags, the
// offset added to a frame's number, a reserved field, the first and the
// last frame, then the text before the number (with the folder) and the
// text after it.
void AddSequence(BigEndianCursor &cursor, FileReading &reading, const std::string &where)
{
    const auto digits = cursor.U1();
    cursor.Take(1);
    const auto offset = cursor.I2();
    cursor.Take(2);
    const auto start = cursor.I2();
    cursor.Take(2);
    if (!digits || !offset || !start) {
        AddNote(reading, where, "too short for its frame numbers; not read");
        return;
    }
    const auto prefix = ReadName(cursor, reading, where);
    const auto suffix = prefix ? ReadName(cursor, reading, where) : std::nullopt;
    if (!suffix)
        return;
    if (*digits == 0 && prefix->empty() && suffix->empty()) {
        AddNote(reading, where, "the file name is empty; no file");
        return;
    }
    const std::string prefixText(*prefix), suffixText(*suffix);
    FileReference &sequence = AddImage(reading, prefixText + std::string(*digits, '#') + suffixText, "CLIP ISEQ");
    const int first = *start + *offset;
    if (first < 0)
        AddNote(reading, where,
                "the first frame's number, " + std::to_string(first) + ", is below zero; how its file is named is not known");
    else
        sequence.FirstFrame = prefixText + FrameNumber(first, *digits) + suffixText;
}

} // namespace

void ReadLwo2Clip(std::string_view data, FileReading &reading)
{
    BigEndianCursor cursor(data);
    const auto index = cursor.U4();
    if (!index) {
        AddNote(reading, "CLIP", "too short for its index; not read");
        return;
    }
    const std::string where = "CLIP " + std::to_string(*index);
    const IffChunks parts = SplitChunks(cursor.Rest(), SizeField::U2);
    NoteDamage(reading, where, parts);
    if (parts.Chunks.empty()) {
        AddNote(reading, where, "names no source");
        return;
    }
    const IffChunk &source = parts.Chunks.front();
    const std::string sourceWhere = where + " " + ChunkName(source.Id);
    BigEndianCursor fields(source.Data);
    if (source.Id == "STIL" || source.Id == "ANIM") {
        // A movie's name comes before the name of the plug-in that loads
        // it and that plug-in's data, which are not files.
        AddFileImage(fields, reading, sourceWhere, "CLIP " + std::string(source.Id));
    } else if (source.Id == "STCC") {
        // The first and last colour registers that cycle, then the name.
        fields.Take(4);
        AddFileImage(fields, reading, sourceWhere, "CLIP STCC");
    } else if (source.Id == "ISEQ") {
        AddSequence(fields, reading, sourceWhere);
    } else if (source.Id != "XREF") {
        reading.PassedOverItems.push_back(
            {std::nullopt, sourceWhere + ", " + std::to_string(source.Data.size()) + " bytes: a clip source not known"});
    }
}
