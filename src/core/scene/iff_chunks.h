// The chunks of an IFF file: an identifier of four bytes, the size of the
// data (two or four bytes, most significant first), the data, and a pad
// byte after data of odd size that its size does not count.
#ifndef DIRVANE_IFF_CHUNKS_H
#define DIRVANE_IFF_CHUNKS_H

#include <optional>
#include <string>
#include <string_view>
#include <vector>

enum class SizeField { U2, U4 };

struct IffChunk {
    std::string_view Id;
    // The data as far as the bytes hold it: shorter than its size says
    // when the bytes end first.
    std::string_view Data;
};

struct IffChunks {
    std::vector<IffChunk> Chunks;
    // Why the bytes were not all read as whole chunks: the last one is cut
    // short, or what is left after it is too little for a chunk's header.
    std::optional<std::string> Damage;
};

// The chunks one after another in the bytes; views into them, so that no
// size written in the file decides how much is allocated.
IffChunks SplitChunks(std::string_view bytes, SizeField size);

// The identifier as a text to show: a byte that is not printable as '?'.
std::string ChunkName(std::string_view id);

#endif
