/*
 * Turns what the object readers meet into entries of the FileReading they share: a name becomes a
 * reference, trouble becomes a note.
 */
#include "core/scene/object_findings.h"

#include <utility>

FileReference &AddImage(FileReading &reading, std::string_view written, std::string chunk)
{
    FileReference image;
    image.Kind = ReferenceKind::Image;
    image.Written = std::string(written);
    image.Chunk = std::move(chunk);
    // The caller gets the stored element, not the local one, so fields it sets afterwards reach
    // the reading.
    return reading.References.emplace_back(std::move(image));
}

void AddNote(FileReading &reading, std::string_view where, std::string_view what)
{
    reading.Notes.push_back(std::string(where) + ": " + std::string(what));
}

void NoteDamage(FileReading &reading, std::string_view where, const IffChunks &chunks)
{
    if (chunks.Damage)
        AddNote(reading, where, *chunks.Damage + "; read what is there");
}

std::optional<std::string_view> ReadName(BigEndianCursor &cursor, FileReading &reading, std::string_view where)
{
    const auto name = cursor.S0();
    if (!name)
        AddNote(reading, where, "a name has no null byte to end it inside its chunk; not read");
    return name;
}

void AddFileImage(BigEndianCursor &cursor, FileReading &reading, std::string_view where, std::string chunk)
{
    const auto name = ReadName(cursor, reading, where);
    // A missing name matches neither branch: ReadName has already noted it, and a second note
    // would only repeat that.
    if (name && name->empty())
        AddNote(reading, where, "the file name is empty; no file");
    else if (name)
        AddImage(reading, *name, std::move(chunk));
}
