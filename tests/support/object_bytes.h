// The bytes of LightWave object files, written chunk by chunk as LightWave
// writes them (big-endian sizes, pad bytes, even strings), for the tests and
// fuzzers that read objects or check scenes that load them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

inline std::string BigEndian(std::uint32_t value, int bytes)
{
    std::string text;
    for (int shift = (bytes - 1) * 8; shift >= 0; shift -= 8)
        text += static_cast<char>((value >> shift) & 0xFF);
    return text;
}

inline std::string U2(std::uint32_t value) { return BigEndian(value, 2); }
inline std::string U4(std::uint32_t value) { return BigEndian(value, 4); }

// A string with its null byte, and a second one to make its length even.
inline std::string S0(const std::string &text)
{
    return text + std::string(text.size() % 2 ? 1 : 2, '\0');
}

// A chunk with a four-byte or a two-byte size, and its pad byte.
inline std::string Chunk(const std::string &id, const std::string &data, bool narrow = false)
{
    const auto size = static_cast<std::uint32_t>(data.size());
    return id + (narrow ? U2(size) : U4(size)) + data + std::string(data.size() % 2, '\0');
}

// A sub-chunk of LWO2 and LWOB: a two-byte size.
inline std::string Sub(const std::string &id, const std::string &data)
{
    return Chunk(id, data, true);
}

inline std::string Form(const std::string &type, const std::string &chunks)
{
    return Chunk("FORM", type + chunks);
}

// An LWO2 clip of the index and sub-chunks.
inline std::string Clip2(std::uint32_t index, const std::string &subChunks)
{
    return Chunk("CLIP", U4(index) + subChunks);
}

// An LWO2 object whose clips name the images, each as a still.
inline std::string Lwo2Naming(const std::vector<std::string> &images)
{
    std::string clips;
    std::uint32_t index = 1;
    for (const std::string &image : images)
        clips += Clip2(index++, Sub("STIL", S0(image)));
    return Form("LWO2", clips);
}
