/*
 * Cuts a run of bytes into chunks, stopping at the first damage but keeping what was read before
 * it. Each turn of the loop consumes at least a header, so chunks of size zero cannot stall it.
 */
#include "core/scene/iff_chunks.h"

#include "core/scene/big_endian_cursor.h"

#include <cstdint>

namespace {

std::optional<std::uint32_t> ReadSize(BigEndianCursor &cursor, SizeField size)
{
    if (size == SizeField::U4)
        return cursor.U4();
    const auto narrow = cursor.U2();
    return narrow ? std::optional<std::uint32_t>(*narrow) : std::nullopt;
}

} // namespace

IffChunks SplitChunks(std::string_view bytes, SizeField size)
{
    IffChunks result;
    BigEndianCursor cursor(bytes);
    while (!cursor.Rest().empty()) {
        // Taken before the identifier is read, so that the message counts the bytes of the
        // incomplete header too.
        const std::size_t left = cursor.Rest().size();
        const auto id = cursor.Id4();
        const auto declared = id ? ReadSize(cursor, size) : std::nullopt;
        if (!declared) {
            result.Damage = std::to_string(left) + " bytes after the last chunk are too few for a chunk header";
            break;
        }
        const std::string_view data = cursor.Take(*declared);
        // A chunk cut short is still added, with the data that is there, before the damage is
        // recorded.
        result.Chunks.push_back({*id, data});
        if (data.size() < *declared) {
            result.Damage = "chunk " + ChunkName(*id) + " declares " + std::to_string(*declared) + " bytes, " +
                            std::to_string(data.size()) + " are there";
            break;
        }
        // Data of 5 bytes is followed by 1 pad byte; a pad missing at the very end is no damage,
        // since Take accepts fewer.
        cursor.Take(*declared % 2);
    }
    return result;
}

std::string ChunkName(std::string_view id)
{
    std::string name(id);
    for (char &c : name)
        if (c < ' ' || c > '~')
            c = '?';
    return name;
}
