// The object reader on any bytes, bare or behind an object's header: it
// must end without fault, naming files only in an object.  And an object
// written from the input, one clip or surface naming a file among chunks
// the reader does not know (of odd sizes, with their pad bytes), must be
// read back with that file named exactly once, as an image, as written,
// and with no note of damage.
#include "core/scene/object_references.h"
#include "support/object_bytes.h"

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
        chunks += Chunk(Known(id) ? "PNTS" : std::string(id), input.Text(17), sizeBytes == 2);
    }
    return chunks;
}

// LWO3 nests its aggregates as forms: some unknown chunks go in one.
std::string UnknownLwo3Chunks(Input &input)
{
    const std::string chunks = UnknownChunks(input, 4);
    return input.Byte() % 2 ? Form("SURF", chunks) : chunks;
}

std::string Surface(Input &input, const std::string &name)
{
    static constexpr std::string_view Images[] = {"TIMG", "TALP", "RIMG"};
    const std::string_view image = Images[input.Byte() % 3];
    const std::string before = UnknownChunks(input, 2);
    return Chunk("SURF", S0(input.Text(8)) + before + Sub(std::string(image), S0(name)) + UnknownChunks(input, 2));
}

std::string Lwo2Clip(Input &input, const std::string &name)
{
    std::string source;
    switch (input.Byte() % 3) {
    case 0: source = Sub("STIL", S0(name)); break;
    case 1: source = Sub("ANIM", S0(name) + S0(input.Text(8)) + U2(0)); break;
    default: source = Sub("STCC", U2(input.Byte()) + U2(input.Byte()) + S0(name)); break;
    }
    return Clip2(input.Byte(), source + UnknownChunks(input, 2));
}

std::string Lwo3Clip(Input &input, const std::string &name)
{
    const std::string still = Form("STIL", Chunk("    ", S0(name)));
    return Form("CLIP", Chunk("    ", U4(input.Byte())) + still + UnknownChunks(input, 4));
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
    const std::string object = Form(std::string(format), body);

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
        ReadsAnyBytes("FORM" + U4(static_cast<std::uint32_t>(rest.size() + 4)) +
                      std::string(Formats[static_cast<unsigned char>(bytes[0]) % 4]) + std::string(rest));
    }
    Input input(bytes);
    ReadsBackTheFileWritten(input);
    return 0;
}
