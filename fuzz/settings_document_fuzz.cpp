// The settings reader on any bytes: it must never crash, overflow or hang,
// skimming for one entry must read what the full reading reads, an entry
// read again from where its reading began must be the same, a byte-order
// mark before the bytes must change nothing, and whatever it reads to the
// end must write and read back the same, with its lines ended in CR LF, in
// CR alone or in LF alone.  The file's text keeps every UTF-8 line as it is
// and converts only the others; no cut splits a character of UTF-8 bytes,
// and nothing past a cut is read as a key.
#include "core/settings/settings_document.h"
#include "core/text/file_text.h"
#include "core/text/utf8.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The bytes with every CR LF written as the given line end.
std::string WithLineEnds(std::string bytes, std::string_view lineEnd)
{
    for (std::size_t at = 0; (at = bytes.find("\r\n", at)) != std::string::npos; at += lineEnd.size())
        bytes.replace(at, 2, lineEnd);
    return bytes;
}

// The lines of a text, their line ends left out: CR LF, LF or CR alone end one.
std::vector<std::string_view> Lines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + (text.substr(end).starts_with("\r\n") ? 2 : 1);
    }
    return lines;
}

// Every line of the bytes that is UTF-8 stands in the text as it was, and
// only the other lines are named as read in the code page.
void CheckFileText(std::string_view bytes)
{
    const FileTextReading reading = ReadFileText(bytes);
    std::string_view body = bytes;
    std::string_view text = reading.Text;
    if (body.starts_with(Utf8ByteOrderMark)) {
        body.remove_prefix(Utf8ByteOrderMark.size());
        text.remove_prefix(Utf8ByteOrderMark.size());
    }
    const std::vector<std::string_view> before = Lines(body);
    const std::vector<std::string_view> after = Lines(text);
    std::vector<std::size_t> codePage;
    for (std::size_t i = 0; i < before.size(); ++i) {
        if (!IsUtf8(before[i]))
            codePage.push_back(i + 1);
        else if (i >= after.size() || after[i] != before[i])
            std::abort();
    }
    if (codePage != reading.CodePageLines)
        std::abort();
}

bool EveryTextIsUtf8(const SettingsDocument &document)
{
    const auto utf8 = [](const std::optional<std::string> &text) { return !text || IsUtf8(*text); };
    for (const SettingsEntry &entry : document.Entries)
        if (!utf8(entry.Name) || !utf8(entry.Path) || !utf8(entry.EnvVar))
            return false;
    return utf8(document.RemotePath) && utf8(document.CreateTemplate);
}

// An entry whose name line runs on past the line buffer with the bytes
// (their line ends taken out), after a document read whole: the name is cut
// to the buffer, and nothing of the bytes after it is read.
void CheckCutLine(const SettingsDocument &read, std::string_view bytes)
{
    std::string tail;
    for (const char c : bytes)
        if (c != '\r' && c != '\n')
            tail.push_back(c);
    SettingsDocument stem = read;
    stem.UseRemotePath = false;
    const std::string name(SettingsLineLimit - 1, 'x');
    std::vector<std::size_t> cutLines;
    const SettingsDocument padded = ReadSettingsDocument(
        WriteSettingsDocument(stem) + "Entry {\r\n  Name " + name + tail + "\r\n}\r\n", &cutLines);
    SettingsDocument expected = stem;
    expected.Entries.push_back({name, 0, std::nullopt, std::nullopt});
    if (!(padded == expected) || cutLines.size() != (tail.empty() ? 0u : 1u))
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    CheckFileText(bytes);
    const SettingsDocument read = ReadSettingsDocument(bytes);
    if (IsUtf8(bytes) && !EveryTextIsUtf8(read))
        std::abort();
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
    if (read.Entries.size() < SettingsEntryLimit)
        CheckCutLine(read, bytes);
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
