/*
 * Walks the nested forms of an LWO3 object and records the image files its clips name. ReadForms
 * descends through each form until it meets a CLIP, which ReadClip handles by finding the index
 * and the first form inside, the clip's source. Only a STIL source leads to a file, through
 * ReadStill; other sources are listed as passed over. Every level splits its own body with
 * SplitChunks and notes its damage, so one broken form does not stop its siblings from being read.
 */
#include "core/scene/lwo3_forms.h"

#include "core/scene/big_endian_cursor.h"
#include "core/scene/iff_chunks.h"
#include "core/scene/object_findings.h"

#include <algorithm>
#include <optional>
#include <string>

namespace {

// Deeper forms than these are not read: the stack of the reader stays small
// whatever a file nests.
constexpr int MaxDepth = 16;

struct Form {
    std::string_view Type;
    std::string_view Body;
};

std::optional<Form> AsForm(const IffChunk &chunk)
{
    // The first four bytes of a FORM's data are its type, so shorter data cannot be one; ReadForms
    // notes that case separately.
    if (chunk.Id != "FORM" || chunk.Data.size() < 4)
        return std::nullopt;
    return Form{chunk.Data.substr(0, 4), chunk.Data.substr(4)};
}

// A form's fixed data, in the chunk whose identifier is four spaces.
const IffChunk *FindHeader(const IffChunks &chunks)
{
    const auto header = std::find_if(chunks.Chunks.begin(), chunks.Chunks.end(),
                                     [](const IffChunk &chunk) { return chunk.Id == "    "; });
    return header == chunks.Chunks.end() ? nullptr : &*header;
}

void ReadStill(std::string_view body, FileReading &reading, const std::string &where)
{
    const IffChunks chunks = SplitChunks(body, SizeField::U4);
    NoteDamage(reading, where, chunks);
    const IffChunk *header = FindHeader(chunks);
    if (!header) {
        AddNote(reading, where, "has no header chunk to name its file");
        return;
    }
    BigEndianCursor cursor(header->Data);
    AddFileImage(cursor, reading, where, "CLIP STIL");
}

void ReadClip(std::string_view body, FileReading &reading)
{
    const IffChunks chunks = SplitChunks(body, SizeField::U4);
    const IffChunk *header = FindHeader(chunks);
    // Without a header the cursor runs over an empty view, so a missing header and one too short
    // for the index both end in the same note.
    BigEndianCursor headerFields(header ? header->Data : std::string_view());
    const auto index = headerFields.U4();
    const std::string where = index ? "CLIP " + std::to_string(*index) : "CLIP";
    if (!index)
        AddNote(reading, where, "has no header chunk with its index");
    // Noted only now, because the damage message should carry the clip's index; reading goes on
    // with the chunks that were found.
    NoteDamage(reading, where, chunks);
    const auto source = std::find_if(chunks.Chunks.begin(), chunks.Chunks.end(),
                                     [](const IffChunk &chunk) { return AsForm(chunk).has_value(); });
    if (source == chunks.Chunks.end()) {
        AddNote(reading, where, "names no source");
        return;
    }
    // The search has just tested this chunk with AsForm, so the optional holds a value here.
    const Form form = *AsForm(*source);
    if (form.Type == "STIL")
        ReadStill(form.Body, reading, where + " STIL");
    else
        reading.PassedOverItems.push_back({std::nullopt, "FORM " + ChunkName(form.Type) + " in " + where + ", " +
                                                             std::to_string(form.Body.size()) +
                                                             " bytes: a clip source whose layout is not known"});
}

// The where text grows by one form type per level, as in "FORM LWO3 SURF", so a note tells which
// form it concerns. Chunks that are neither forms nor clips are skipped without a note.
void ReadForms(std::string_view body, FileReading &reading, const std::string &where, int depth)
{
    const IffChunks chunks = SplitChunks(body, SizeField::U4);
    NoteDamage(reading, where, chunks);
    for (const IffChunk &chunk : chunks.Chunks) {
        const auto form = AsForm(chunk);
        // Tested before the depth, so a CLIP form is read even at the deepest level; ReadClip does
        // not recurse. Other forms are entered while depth is below 16, so the body at depth 16 is
        // the last one split.
        if (form && form->Type == "CLIP")
            ReadClip(form->Body, reading);
        else if (form && depth < MaxDepth)
            ReadForms(form->Body, reading, where + " " + ChunkName(form->Type), depth + 1);
        else if (form)
            AddNote(reading, where + " " + ChunkName(form->Type),
                    "forms nested more than " + std::to_string(MaxDepth) + " deep are not read");
        else if (chunk.Id == "FORM")
            AddNote(reading, where, "a FORM too short for its type");
        else if (chunk.Id == "CLIP")
            reading.PassedOverItems.push_back(
                {std::nullopt, "CLIP in " + where + ", " + std::to_string(chunk.Data.size()) +
                                   " bytes: a clip outside a FORM, whose layout is not known"});
    }
}

} // namespace

void ReadLwo3Forms(std::string_view body, FileReading &reading)
{
    // The body starts at the first chunk inside the outer form, and its depth counts as 0.
    ReadForms(body, reading, "FORM LWO3", 0);
}
