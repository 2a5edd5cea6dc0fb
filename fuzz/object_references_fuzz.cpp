// The object reader on any bytes, bare or behind an object's header: it
// must end without fault, naming files only in an object.  And an object
// written from the input, one clip or surface naming a file among chunks
// the reader does not know (of odd sizes, with their pad bytes), must be
// read back with that file named exactly once, as an image, as written,
// and with no note of damage.
#include "core/scene/object_references.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

// The fuzz input taken a piece at a time; zeros once it is used up.
class Input {
public:
    explicit Input(std::string_view bytes) : bytes_(bytes) {}

    unsigned Byte()
    {
        return at_ < bytes_.size() ? static_cast<unsigned char>(bytes_[at_++]) : 0;
    }

    // Up to that many bytes, none of them null.
    std::string Text(unsigned most)
    {
        std::string text;
        for (unsigned length = Byte() % (most + 1); text.size() < length;)
            text += static_cast<char>(Byte() % 255 + 1);
        return text;
    }

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
};

std::string Number(std::uint32_t value, int bytes)
{
    std::string text(static_cast<std::size_t>(bytes), '\0');
    for (int i = bytes - 1; i >= 0; --i, value >>= 8)
        text[static_cast<std::size_t>(i)] = static_cast<char>(value & 0xFF);
    return text;
}

std::string NullEnded(const std::string &text)
{
    return text + std::string(2 - text.size() % 2, '\0');
}

// A chunk with a size of sizeBytes bytes and the pad byte odd data needs.
std::string Chunk(std::string_view id, const std::string &data, int sizeBytes)
{
    return std::string(id) + Number(static_cast<std::uint32_t>(data.size()), sizeBytes) + data +
           std::string(data.size() % 2, '\0');
}

bool Known(std::string_view id)
{
    for (std::string_view known : {"FORM", "CLIP", "SURF", "TIMG", "TALP", "RIMG"})
        if (id == known)
            return true;
    return false;
}

// Chunks of identifiers the reader does not look into, any data, any size.
std::string UnknownChunks(Input &input, int sizeBytes)
{
    std::string chunks;
    for (unsigned count = input.Byte() % 4; count > 0; --count) {
        std::string id;
        for (int i = 0; i < 4; ++i)
            id += static_cast<char>(input.Byte());
        chunks += Chunk(Known(id) ? "PNTS" : id, input.Text(17), sizeBytes);
    }
    return chunks;
}

// LWO3 nests its aggregates as forms: some unknown chunks go in one.
std::string UnknownLwo3Chunks(Input &input)
{
    const std::string chunks = UnknownChunks(input, 4);
    return input.Byte() % 2 ? Chunk("FORM", "SURF" + chunks, 4) : chunks;
}

std::string Surface(Input &input, const std::string &name)
{
    static constexpr std::string_view Images[] = {"TIMG", "TALP", "RIMG"};
    const std::string_view image = Images[input.Byte() % 3];
    const std::string before = UnknownChunks(input, 2);
    return Chunk("SURF", NullEnded(input.Text(8)) + before + Chunk(image, NullEnded(name), 2) + UnknownChunks(input, 2),
                 4);
}

std::string Lwo2Clip(Input &input, const std::string &name)
{
    std::string source;
    switch (input.Byte() % 3) {
    case 0: source = Chunk("STIL", NullEnded(name), 2); break;
    case 1: source = Chunk("ANIM", NullEnded(name) + NullEnded(input.Text(8)) + Number(0, 2), 2); break;
    default: source = Chunk("STCC", Number(input.Byte(), 2) + Number(input.Byte(), 2) + NullEnded(name), 2); break;
    }
    return Chunk("CLIP", Number(input.Byte(), 4) + source + UnknownChunks(input, 2), 4);
}

std::string Lwo3Clip(Input &input, const std::string &name)
{
    const std::string still = Chunk("FORM", "STIL" + Chunk("    ", NullEnded(name), 4), 4);
    return Chunk("FORM", "CLIP" + Chunk("    ", Number(input.Byte(), 4), 4) + still + UnknownChunks(input, 4), 4);
}

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

void ReadsAnyBytes(std::string_view bytes)
{
    const FileReading reading = ReadObjectReferences(bytes);
    Require(reading.Recognised || reading.References.empty());
    for (const FileReference &reference : reading.References)
        Require(!reference.Written.empty() && reference.Kind == ReferenceKind::Image);
}

void ReadsBackTheFileWritten(Input &input)
{
    static constexpr std::string_view Formats[] = {"LWOB", "LWO2", "LWO3"};
    const std::string_view format = Formats[input.Byte() % 3];
    const std::string name = input.Text(64);
    if (name.empty() || name == "(none)")
        return;
    std::string body;
    if (format == "LWO3")
        body = UnknownLwo3Chunks(input) + Lwo3Clip(input, name) + UnknownLwo3Chunks(input);
    else if (format == "LWO2")
        body = UnknownChunks(input, 4) + Lwo2Clip(input, name) + UnknownChunks(input, 4);
    else
        body = UnknownChunks(input, 4) + Surface(input, name) + UnknownChunks(input, 4);
    const std::string object = Chunk("FORM", std::string(format) + body, 4);

    const FileReading reading = ReadObjectReferences(object);
    Require(reading.Recognised && reading.Format == format);
    Require(reading.References.size() == 1 && reading.PassedOverItems.empty());
    Require(reading.References[0].Kind == ReferenceKind::Image && reading.References[0].Written == name);
    // The one note a whole object may have: an old object's sequence name.
    for (const std::string &note : reading.Notes)
        Require(note.find("(sequence)") != std::string::npos);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    ReadsAnyBytes(bytes);
    if (!bytes.empty()) {
        static constexpr std::string_view Formats[] = {"LWOB", "LWLO", "LWO2", "LWO3"};
        const std::string_view rest = bytes.substr(1);
        ReadsAnyBytes("FORM" + Number(static_cast<std::uint32_t>(rest.size() + 4), 4) +
                      std::string(Formats[static_cast<unsigned char>(bytes[0]) % 4]) + std::string(rest));
    }
    Input input(bytes);
    ReadsBackTheFileWritten(input);
    return 0;
}
