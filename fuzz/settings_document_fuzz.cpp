// The settings reader on any bytes: it must never crash, overflow or hang,
// skimming for one entry must read what the full reading reads, an entry
// read again from where its reading began must be the same, a byte-order
// mark before the bytes must change nothing, and whatever it reads to the
// end must write and read back the same, with its lines ended in CR LF, in
// CR alone or in LF alone.
#include "core/settings/settings_document.h"
#include "core/text/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

// The bytes with every CR LF written as the given line end.
std::string WithLineEnds(std::string bytes, std::string_view lineEnd)
{
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += lineEnd.size())
        bytes.replace(at, 2, lineEnd);
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const SettingsDocument read = ReadSettingsDocument(bytes);
    const std::size_t count = read.Entries.size();
    for (const std::size_t index : {std::size_t{0}, count / 2, count}) {
        SettingsDocumentSkim skim = SkimSettingsDocument(bytes, index);
        if (skim.EntryStarts.size() != count || skim.Document.Entries.size() != (index < count ? 1u : 0u) ||
            (index < count && !(skim.Document.Entries.front() == read.Entries[index])) ||
            (index < count && !(ReadSettingsEntryAt(bytes, skim.EntryStarts[index]) == read.Entries[index])))
            std::abort();
        skim.Document.Entries = read.Entries;
        if (!(skim.Document == read))
            std::abort();
    }
    if (!bytes.starts_with(Utf8ByteOrderMark) &&
        !(ReadSettingsDocument(std::string(Utf8ByteOrderMark) + std::string(bytes)) == read))
        std::abort();
    if (read.Failure)
        return 0;
    const std::string written = WriteSettingsDocument(read);
    const SettingsDocument again = ReadSettingsDocument(written);
    if (!(again == read) || WriteSettingsDocument(again) != written)
        std::abort();
    for (const std::string_view lineEnd : {"\r", "\n"}) {
        if (!(ReadSettingsDocument(WithLineEnds(written, lineEnd)) == read))
            std::abort();
    }
    return 0;
}
