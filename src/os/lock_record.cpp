// The lock file's record: one line for each thing it tells, in a fixed order.
#include "os/lock_record.h"

#include <charconv>
#include <vector>

namespace {

// Turns a LockRecord into the text of a lock file and back, and into a phrase for the user.
// LockRecordText and ReadLockRecord share the title, the keys and their order, and the reader
// finds each value by its line's position, so a key added, moved or renamed in one must change in
// the other. Reading is all or nothing: one bad line or number gives no record.
constexpr std::string_view RecordTitle = "Dirvane lock";

// A value of the record stays on its line.
std::string OneLine(std::string value)
{
    // A line break inside a value would add a line, and ReadLockRecord, which takes exactly eight,
    // would refuse the record.
    for (char &c : value)
        if (c == '\r' || c == '\n')
            c = ' ';
    return value;
}

template <class Number> std::optional<Number> NumberOf(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The parse stops at the first character that is no digit, so "42x" is caught by the end
    // check; a number too large for the type comes back as an error.
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return number;
}

std::vector<std::string_view> LinesOf(std::string_view bytes)
{
    std::vector<std::string_view> lines;
    while (!bytes.empty()) {
        const std::size_t end = bytes.find('\n');
        if (end == std::string_view::npos)
            return {}; // a record is whole only up to its last line's end
        std::string_view line = bytes.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines.push_back(line);
        bytes.remove_prefix(end + 1);
    }
    return lines;
}

// The value of the line that starts with the key and a blank.
std::optional<std::string_view> ValueOf(std::string_view line, std::string_view key)
{
    // The size is tested before the character after the key is read. "user " gives an empty value,
    // while "user" alone gives none.
    if (!line.starts_with(key) || line.size() <= key.size() || line[key.size()] != ' ')
        return std::nullopt;
    return line.substr(key.size() + 1);
}

} // namespace

std::string LockRecordText(const LockRecord &record)
{
    std::string text(RecordTitle);
    const auto line = [&text](std::string_view key, const std::string &value) {
        // The break goes before each line, so the last line gets its own at the return; without
        // that one LinesOf would give no lines.
        text.append("\r\n").append(key).append(" ").append(OneLine(value));
    };
    line("machine", record.Machine);
    line("process", std::to_string(record.Process) + ' ' + std::to_string(record.Started));
    line("program", record.Program);
    line("user", record.User);
    line("computer", record.Computer);
    line("instance", record.Instance);
    line("beat", std::to_string(record.Beat));
    return text.append("\r\n");
}

std::optional<LockRecord> ReadLockRecord(std::string_view bytes)
{
    const std::vector<std::string_view> lines = LinesOf(bytes);
    if (lines.size() != 8 || lines[0] != RecordTitle)
        return std::nullopt;
    LockRecord record;
    const std::optional<std::string_view> machine = ValueOf(lines[1], "machine");
    const std::optional<std::string_view> process = ValueOf(lines[2], "process");
    const std::optional<std::string_view> program = ValueOf(lines[3], "program");
    const std::optional<std::string_view> user = ValueOf(lines[4], "user");
    const std::optional<std::string_view> computer = ValueOf(lines[5], "computer");
    const std::optional<std::string_view> instance = ValueOf(lines[6], "instance");
    const std::optional<std::string_view> beat = ValueOf(lines[7], "beat");
    if (!machine || !process || !program || !user || !computer || !instance || !beat)
        return std::nullopt;
    const std::size_t blank = process->find(' ');
    const auto number = NumberOf<std::uint32_t>(process->substr(0, blank));
    // Without a blank, blank + 1 would wrap to 0 and the process number would be read as the start
    // time too.
    const auto started = blank == std::string_view::npos ? std::nullopt
                                                         : NumberOf<std::uint64_t>(process->substr(blank + 1));
    const auto beats = NumberOf<std::uint64_t>(*beat);
    if (!number || !started || !beats)
        return std::nullopt;
    // The values are views into the caller's bytes; assigning them to the record's strings copies
    // them.
    record.Machine = *machine;
    record.Process = *number;
    record.Started = *started;
    record.Program = *program;
    record.User = *user;
    record.Computer = *computer;
    record.Instance = *instance;
    record.Beat = *beats;
    return record;
}

std::string HolderDescription(const LockRecord &record)
{
    return record.Program + ", process " + std::to_string(record.Process) + " of " + record.User +
           " on the computer " + record.Computer;
}
