#include "core/settings/settings_document.h"

#include "core/text/equal_ignoring_case.h"
#include "core/text/line_numbers.h"
#include "core/text/utf8.h"
#include "core/text/white_space.h"
#include "core/text/word_cursor.h"

#include <algorithm>
#include <limits>

namespace {

// The outcome of reading an integer.
enum class NumberRead { Read, EndOfFile, Failed };

// Reads the bytes the way the settings reader reads a text stream: words,
// integers, the rest of a line.  A line ends in a line feed, a carriage
// return, or a carriage return and a line feed together.
class SettingsInput : public WordCursor {
public:
    explicit SettingsInput(std::string_view bytes, std::size_t start = 0, std::vector<std::size_t> *cutLines = nullptr)
        : WordCursor(bytes), CutLines(cutLines)
    {
        Position = start;
    }

    std::size_t At() const { return Position; }

    // The next word, or none at the end of the file.  A word longer than the
    // word buffer comes back as an empty view, which matches no key.
    std::optional<std::string_view> NextWord()
    {
        const std::optional<std::string_view> word = WordCursor::NextWord();
        return word && word->size() > SettingsWordLimit ? std::string_view() : word;
    }

    // An integer by the C rules, after any blanks and line ends.
    NumberRead NextInteger(std::int32_t &value)
    {
        SkipBlanks();
        if (AtEnd())
            return NumberRead::EndOfFile;
        std::size_t at = Position;
        bool negative = false;
        if (Bytes[at] == '+' || Bytes[at] == '-')
            negative = Bytes[at++] == '-';
        int base = 10;
        if (at < Bytes.size() && Bytes[at] == '0') {
            base = 8;
            if (at + 2 < Bytes.size() && (Bytes[at + 1] == 'x' || Bytes[at + 1] == 'X') &&
                DigitValue(Bytes[at + 2], 16) >= 0) {
                base = 16;
                at += 2;
            }
        }
        const std::size_t digitsStart = at;
        long long magnitude = 0;
        constexpr long long Limit = static_cast<long long>(std::numeric_limits<std::int32_t>::max()) + 1;
        for (int digit; at < Bytes.size() && (digit = DigitValue(Bytes[at], base)) >= 0; ++at) {
            magnitude = magnitude * base + digit;
            if (magnitude > Limit)
                return NumberRead::Failed;
        }
        if (at == digitsStart || (!negative && magnitude == Limit))
            return NumberRead::Failed;
        value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
        Position = at;
        return NumberRead::Read;
    }

    // The rest of the current line, and its line end; a line longer than the
    // line buffer is cut before the character the buffer's end would split,
    // and the rest of it is dropped.
    std::string_view RestOfLine()
    {
        const std::size_t start = Position;
        Position = LineEndFrom(Bytes, Position);
        std::string_view text = Bytes.substr(start, Position - start);
        TakeLineEnd();
        if (text.size() > SettingsLineLimit) {
            text = text.substr(0, Utf8WholeCharactersWithin(text, SettingsLineLimit));
            if (CutLines)
                CutLines->push_back(LineNumberAt(Bytes, start));
        }
        return text;
    }

    // Passes over everything up to and including the next line end.
    void SkipRestOfLine()
    {
        Position = LineEndFrom(Bytes, Position);
        TakeLineEnd();
    }

private:
    static int DigitValue(char c, int base)
    {
        int value = -1;
        if (c >= '0' && c <= '9')
            value = c - '0';
        else if (c >= 'a' && c <= 'f')
            value = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            value = c - 'A' + 10;
        return value < base ? value : -1;
    }

    // Takes the line end at the position, if there is one: CR LF is one.
    void TakeLineEnd()
    {
        if (!AtEnd() && Bytes[Position] == '\r')
            ++Position;
        if (!AtEnd() && Bytes[Position] == '\n')
            ++Position;
    }

    std::vector<std::size_t> *CutLines;
};

// A rest-of-line entry field: its first character is the separating blank;
// an empty remainder is no text.
std::optional<std::string> FieldValue(std::string_view rest)
{
    if (rest.size() <= 1)
        return std::nullopt;
    return std::string(rest.substr(1));
}

// Reads one entry block after its "Entry" word into the entry, or, without
// an entry, reads it through and keeps nothing; false when a read failed.
bool ReadEntryBlock(SettingsInput &input, SettingsEntry *entry)
{
    input.SkipRestOfLine();
    std::int32_t mode = 0;
    while (const std::optional<std::string_view> word = input.NextWord()) {
        std::optional<std::string> *field = nullptr;
        if (EqualIgnoringCase(*word, "Name"))
            field = entry ? &entry->Name : nullptr;
        else if (EqualIgnoringCase(*word, "Path"))
            field = entry ? &entry->Path : nullptr;
        else if (EqualIgnoringCase(*word, "EnvVar"))
            field = entry ? &entry->EnvVar : nullptr;
        else if (EqualIgnoringCase(*word, "Mode")) {
            if (input.NextInteger(entry ? entry->Mode : mode) == NumberRead::Failed)
                return false;
            continue;
        } else if (*word == "}")
            return true;
        else
            continue;
        const std::string_view rest = input.RestOfLine();
        if (field)
            *field = FieldValue(rest);
    }
    return true;
}

// Reads an integer value that ends its line; false when the read failed.
bool ReadLineInteger(SettingsInput &input, std::optional<std::int32_t> &slot)
{
    std::int32_t value = 0;
    switch (input.NextInteger(value)) {
    case NumberRead::Failed:
        return false;
    case NumberRead::Read:
        slot = value;
        input.SkipRestOfLine();
        return true;
    case NumberRead::EndOfFile:
        return true;
    }
    return true;
}

// How often the word appears in the bytes as written, for sizing a list.
std::size_t Occurrences(std::string_view bytes, std::string_view word)
{
    std::size_t count = 0;
    for (std::size_t at = bytes.find(word); at != std::string_view::npos; at = bytes.find(word, at + word.size()))
        ++count;
    return count;
}

// Room enough for the written document, so that a large one is not copied
// again and again as it grows: its texts and the words around them.
std::size_t WrittenSizeEstimate(const SettingsDocument &document)
{
    constexpr std::size_t WordsOfAnEntry = 64;
    auto length = [](const std::optional<std::string> &text) { return text ? text->size() : 0; };
    std::size_t size = 256 + length(document.RemotePath) + length(document.CreateTemplate);
    for (const SettingsEntry &entry : document.Entries)
        size += WordsOfAnEntry + length(entry.Name) + length(entry.Path) + length(entry.EnvVar);
    return size;
}

void WriteLine(std::string &out, std::string_view text)
{
    out.append(text);
    out.append("\r\n");
}

void WriteKeyLine(std::string &out, std::string_view key, std::string_view value)
{
    out.append(key);
    out.push_back(' ');
    WriteLine(out, value);
}

} // namespace

namespace {

// Reads the document, keeping every entry block, or only the one at the
// index; entryStarts receives where the reading of each block read began.
SettingsDocument ReadDocument(std::string_view bytes, std::optional<std::size_t> keptIndex,
                              std::vector<std::size_t> &entryStarts, std::vector<std::size_t> *cutLines)
{
    SettingsDocument document;
    entryStarts.clear();
    SettingsInput input(bytes, bytes.starts_with(Utf8ByteOrderMark) ? Utf8ByteOrderMark.size() : 0, cutLines);
    const std::optional<std::string_view> magic = input.NextWord();
    if (!magic || !EqualIgnoringCase(*magic, SettingsMagicWord)) {
        document.Failure = SettingsReadFailure::NotASettingsFile;
        return document;
    }
    std::int32_t version = -1;
    if (input.NextInteger(version) != NumberRead::Read || version != SettingsVersion) {
        document.Failure = SettingsReadFailure::UnsupportedVersion;
        return document;
    }
    // Entry blocks make up a large file: room for them all at once spares the
    // list its growing copies.
    const std::size_t blocks = std::min(Occurrences(bytes, "Entry {"), SettingsEntryLimit);
    if (!keptIndex)
        document.Entries.reserve(blocks);
    entryStarts.reserve(blocks);

    std::optional<SettingsReadFailure> failure;
    while (!failure) {
        const std::optional<std::string_view> word = input.NextWord();
        if (!word)
            break;
        if (EqualIgnoringCase(*word, "RemotePath")) {
            document.RemotePath = std::string(TrimmedOfWhite(input.RestOfLine()));
        } else if (EqualIgnoringCase(*word, "UseRemotePath")) {
            document.UseRemotePath = true;
            break;
        } else if (EqualIgnoringCase(*word, "Entry")) {
            const bool keep = !keptIndex || *keptIndex == entryStarts.size();
            const std::size_t start = input.At();
            SettingsEntry entry;
            if (entryStarts.size() == SettingsEntryLimit) {
                failure = SettingsReadFailure::TooManyEntries;
            } else if (ReadEntryBlock(input, keep ? &entry : nullptr)) {
                entryStarts.push_back(start);
                if (keep)
                    document.Entries.push_back(std::move(entry));
            } else {
                failure = SettingsReadFailure::ReadError;
            }
        } else if (EqualIgnoringCase(*word, "SkiptoEntry")) {
            if (!ReadLineInteger(input, document.QuickIndex))
                failure = SettingsReadFailure::ReadError;
        } else if (EqualIgnoringCase(*word, "CreateBase")) {
            if (!ReadLineInteger(input, document.CreateBase))
                failure = SettingsReadFailure::ReadError;
        } else if (EqualIgnoringCase(*word, "CreateTemplate")) {
            document.CreateTemplate = std::string(TrimmedOfWhite(input.RestOfLine()));
        }
    }
    if (failure == SettingsReadFailure::TooManyEntries) {
        // Refused whole: none of what it holds is a catalogue to go by.
        document = {};
        entryStarts = {};
    }
    document.Failure = failure;
    return document;
}

} // namespace

SettingsDocument ReadSettingsDocument(std::string_view bytes, std::vector<std::size_t> *cutLines)
{
    std::vector<std::size_t> entryStarts;
    return ReadDocument(bytes, std::nullopt, entryStarts, cutLines);
}

SettingsDocumentSkim SkimSettingsDocument(std::string_view bytes, std::size_t keptIndex)
{
    SettingsDocumentSkim skim;
    skim.Document = ReadDocument(bytes, keptIndex, skim.EntryStarts, nullptr);
    return skim;
}

SettingsEntry ReadSettingsEntryAt(std::string_view bytes, std::size_t start)
{
    SettingsInput input(bytes, std::min(start, bytes.size()));
    SettingsEntry entry;
    ReadEntryBlock(input, &entry);
    return entry;
}

std::string WriteSettingsDocument(const SettingsDocument &document)
{
    std::string out;
    out.reserve(WrittenSizeEstimate(document));
    WriteKeyLine(out, SettingsMagicWord, std::to_string(SettingsVersion));
    WriteLine(out, "");
    if (document.RemotePath)
        WriteKeyLine(out, "RemotePath", *document.RemotePath);
    if (document.QuickIndex)
        WriteKeyLine(out, "SkiptoEntry", std::to_string(*document.QuickIndex));
    if (document.CreateBase)
        WriteKeyLine(out, "CreateBase", std::to_string(*document.CreateBase));
    if (document.CreateTemplate)
        WriteKeyLine(out, "CreateTemplate", *document.CreateTemplate);
    for (const SettingsEntry &entry : document.Entries) {
        WriteLine(out, "Entry {");
        WriteKeyLine(out, "  Name", entry.Name.value_or(""));
        WriteKeyLine(out, "  Mode", std::to_string(entry.Mode));
        if (entry.Path)
            WriteKeyLine(out, "  Path", *entry.Path);
        if (entry.EnvVar)
            WriteKeyLine(out, "  EnvVar", *entry.EnvVar);
        WriteLine(out, "}");
    }
    if (document.UseRemotePath)
        WriteLine(out, "UseRemotePath");
    return out;
}
