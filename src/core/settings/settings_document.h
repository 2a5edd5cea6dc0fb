// The settings file as a document: what one file holds, read from its bytes
// and written back to them.  Nothing here touches a panel, the host or the
// system; the plug-in and the tools move the values and do the file work.
#ifndef DIRVANE_SETTINGS_DOCUMENT_H
#define DIRVANE_SETTINGS_DOCUMENT_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The magic word and the one format version.
inline constexpr std::string_view SettingsMagicWord = "KXV_DVNCFG";
inline constexpr int SettingsVersion = 0;

// Words are read through a buffer of 512 characters: a longer run of
// non-blank characters is one word too long to be any key.  Rest-of-line
// values are read through a line buffer of 511 bytes: a longer line is cut
// there, before any character the cut would split, and the rest of the line
// is dropped (never read as further words, which would split an entry or
// read a name's tail as keys).
inline constexpr std::size_t SettingsWordLimit = 511;
inline constexpr std::size_t SettingsLineLimit = 511;

// The most entry blocks a settings file may hold: ten times the largest
// catalogue the benchmarks use.  A file of more is no catalogue anyone keeps
// (a runaway script's, a damaged copy's), and reading it whole would cost
// memory out of all proportion to its bytes, an entry's record being many
// times the few bytes an empty block takes.
inline constexpr std::size_t SettingsEntryLimit = 100'000;

// One entry block.  Absent texts are none; a text is never empty.
struct SettingsEntry {
    std::optional<std::string> Name;
    std::int32_t Mode = 0;
    std::optional<std::string> Path;
    std::optional<std::string> EnvVar;

    friend bool operator==(const SettingsEntry &, const SettingsEntry &) = default;
};

// Why a file could not be read to its end.
enum class SettingsReadFailure {
    NotASettingsFile,   // the first word is not the magic word
    UnsupportedVersion, // the version is not 0 or cannot be read
    ReadError,          // a read failed before the end of the file
    TooManyEntries,     // it holds more than SettingsEntryLimit entry blocks
};

// What one settings file holds, in the order its lines are written.  A value
// that the file does not hold is none.
struct SettingsDocument {
    std::optional<std::string> RemotePath;     // "RemotePath": the shared file
    std::optional<std::int32_t> QuickIndex;    // "SkiptoEntry"
    std::optional<std::int32_t> CreateBase;    // "CreateBase"
    std::optional<std::string> CreateTemplate; // "CreateTemplate"
    std::vector<SettingsEntry> Entries;        // the entry blocks, in order
    bool UseRemotePath = false;                // "UseRemotePath": continue in the shared file

    // Set by the reader when the file could not be read to its end; the values
    // above are then those read before a ReadError (none at all for the others).
    std::optional<SettingsReadFailure> Failure;

    friend bool operator==(const SettingsDocument &, const SettingsDocument &) = default;
};

// Reads a settings file's bytes.  A leading UTF-8 byte-order mark is passed
// over, keys are compared without regard to case, a line ends in a line
// feed, a carriage return, or the two together (CR LF: one line end), and
// integers follow the C rules (0x hexadecimal, a leading 0 octal).  Reading
// stops after "UseRemotePath": what follows it belongs to no one, and at the
// entry block past SettingsEntryLimit.
// cutLines (when given) receives the lines, counted from 1, whose value was
// longer than the line buffer and was cut.
SettingsDocument ReadSettingsDocument(std::string_view bytes, std::vector<std::size_t> *cutLines = nullptr);

// A reading that keeps one entry block: every block is read and checked as
// ReadSettingsDocument reads it, with the same outcome, but Entries holds
// only the block at keptIndex (none when there are fewer blocks), and
// EntryStarts says where in the bytes the reading of each block read began.
// A large catalogue is read this way without making a text of every entry.
struct SettingsDocumentSkim {
    SettingsDocument Document;
    std::vector<std::size_t> EntryStarts;
};
SettingsDocumentSkim SkimSettingsDocument(std::string_view bytes, std::size_t keptIndex);

// The entry block whose reading begins at the start (one of a skim's
// EntryStarts), read again alone, as the whole reading read it.
SettingsEntry ReadSettingsEntryAt(std::string_view bytes, std::size_t start);

// The bytes of the document, every line ended with CR LF: the magic line and
// an empty line, then each value the document holds in the order of the
// fields above, and "UseRemotePath" last.  A document read from a file of
// Dirvane's writes back to the same bytes.
std::string WriteSettingsDocument(const SettingsDocument &document);

#endif
