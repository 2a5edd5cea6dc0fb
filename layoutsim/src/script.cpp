/*
 * Runs a script one line at a time, turning each into a call on the host and returning whether it
 * succeeded. A reader walks the line from left to right with one position; the first word picks
 * the command, and that command's branch draws its operands in order. The order matters because
 * each read starts where the last one stopped. A line that does not fit its command is reported
 * with its usage and goes no further. Blank lines and lines starting with # succeed without doing
 * anything.
 */
#include "layoutsim/script.h"

#include <cctype>
#include <map>
#include <optional>

#include "key_codes.h"

namespace layoutsim {

namespace {

// One command line taken apart from left to right.
class LineReader {
public:
    explicit LineReader(std::string line) : line_(std::move(line)) {}

    // A word up to the next blank.
    std::optional<std::string> word()
    {
        skipBlanks();
        // Only a space ends a word, so a tab stays part of it.
        std::size_t end = line_.find(' ', position_);
        if (position_ >= line_.size())
            return std::nullopt;
        std::string found = line_.substr(position_, end == std::string::npos ? std::string::npos : end - position_);
        // The blank that ended the word is not consumed: rest() expects it and drops just that
        // one.
        position_ = end == std::string::npos ? line_.size() : end;
        return found;
    }

    // A control reference: "Label" in double quotes, or #N.
    std::optional<std::string> control()
    {
        skipBlanks();
        if (position_ < line_.size() && line_[position_] == '"') {
            // There is no escape: the next double quote ends the label, and without one the
            // reference is malformed.
            std::size_t close = line_.find('"', position_ + 1);
            if (close == std::string::npos)
                return std::nullopt;
            // For "Save" with its opening quote at 0, close is 5: the label is the 4 characters
            // from 1, and reading goes on at 6.
            std::string label = line_.substr(position_ + 1, close - position_ - 1);
            position_ = close + 1;
            return label;
        }
        std::optional<std::string> number = word();
        // Needs # and at least one more character; whether that is a number is not checked here.
        if (!number || number->size() < 2 || (*number)[0] != '#')
            return std::nullopt;
        return number;
    }

    // Takes the whole word or nothing: for 12x, stoi uses 2 of 3 characters, so the word is
    // rejected. Text that is no number, or one too large for int, makes stoi throw, which also
    // gives nullopt. Negative numbers pass; their range is the host's to check.
    std::optional<int> integer()
    {
        std::optional<std::string> text = word();
        if (!text)
            return std::nullopt;
        try {
            std::size_t used = 0;
            int value = std::stoi(*text, &used);
            if (used == text->size())
                return value;
        } catch (const std::exception &) {
        }
        return std::nullopt;
    }

    // The rest of the line after one blank, taken literally.
    std::string rest()
    {
        // Further blanks belong to the text: two blanks after the control make the text begin with
        // one.
        if (position_ < line_.size() && line_[position_] == ' ')
            ++position_;
        std::string text = line_.substr(std::min(position_, line_.size()));
        position_ = line_.size();
        return text;
    }

    // Allows trailing blanks, but consumes them, so it must not be called before rest() where
    // blanks count.
    bool atEnd()
    {
        skipBlanks();
        return position_ >= line_.size();
    }

private:
    void skipBlanks()
    {
        while (position_ < line_.size() && line_[position_] == ' ')
            ++position_;
    }

    std::string line_;
    std::size_t position_ = 0;
};

std::string trimmed(const std::string &line)
{
    std::size_t begin = line.find_first_not_of(" \t\r\n");
    if (begin == std::string::npos)
        return "";
    std::size_t end = line.find_last_not_of(" \t\r\n");
    return line.substr(begin, end - begin + 1);
}

}  // namespace

ScriptRunner::ScriptRunner(Host &host, std::function<void(const std::string &)> print)
    : host_(host), print_(std::move(print))
{
}

bool ScriptRunner::execute(const std::string &rawLine)
{
    std::string line = rawLine;
    // A line from a file with Windows line ends still carries its \r, which rest() would otherwise
    // take into the text or path.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    if (trimmed(line).empty() || trimmed(line)[0] == '#')
        return true;
    // Only the leading blanks go; trailing ones stay, since they may belong to a text taken
    // literally. The line is known to hold a non-blank here, so start is valid and the first word
    // exists.
    std::size_t start = line.find_first_not_of(" \t");
    LineReader reader(line.substr(start));
    std::string command = *reader.word();
    // Gives false, so that a branch can report and return in one expression.
    auto malformed = [&](const std::string &usage) {
        host_.reportMistake("malformed command: " + trimmed(line) + " (usage: " + usage + ")");
        return false;
    };

    if (command == "click" || command == "type") {
        std::optional<std::string> control = reader.control();
        if (!control)
            return malformed(command == "click" ? "click CONTROL" : "type CONTROL TEXT");
        if (command == "click")
            return reader.atEnd() ? host_.click(*control) : malformed("click CONTROL");
        // With nothing after the control the text is empty, which empties the field.
        return host_.type(*control, reader.rest());
    }
    if (command == "choose" || command == "select") {
        std::optional<std::string> control = reader.control();
        // The number is read only after a valid control, so testing the number below covers both.
        std::optional<int> number = control ? reader.integer() : std::nullopt;
        if (!number || !reader.atEnd())
            return malformed(command + (command == "choose" ? " CONTROL INDEX" : " CONTROL ROW"));
        return command == "choose" ? host_.choose(*control, *number) : host_.select(*control, *number);
    }
    if (command == "key") {
        std::optional<std::string> word = reader.word();
        std::optional<unsigned short> code = word ? keyCodeOf(*word) : std::nullopt;
        return code && reader.atEnd() ? host_.key(*code) : malformed("key CODE");
    }
    if (command == "close")
        return reader.atEnd() ? host_.close() : malformed("close");
    if (command == "answer") {
        static const std::map<std::string, Answer> kAnswers = {{"ok", Answer::Ok},
                                                               {"cancel", Answer::Cancel},
                                                               {"yes", Answer::Yes},
                                                               {"no", Answer::No},
                                                               {"all", Answer::YesToAll}};
        std::optional<std::string> choice = reader.word();
        // A missing word and an unknown one both end up at end() and get the same report.
        auto answer = choice ? kAnswers.find(*choice) : kAnswers.end();
        if (answer == kAnswers.end() || !reader.atEnd())
            return malformed("answer ok|cancel|yes|no|all");
        // The answer is only queued, so the command succeeds whether or not a question ever comes.
        host_.answer(answer->second);
        return true;
    }
    if (command == "setenv") {
        std::optional<std::string> name = reader.word();
        return name ? host_.setEnv(*name, reader.rest()) : malformed("setenv NAME VALUE");
    }
    if (command == "unsetenv") {
        std::optional<std::string> name = reader.word();
        return name && reader.atEnd() ? host_.unsetEnv(*name) : malformed("unsetenv NAME");
    }
    if (command == "file") {
        std::string path = reader.rest();
        // A bare "file" passes nullopt instead of an empty path.
        host_.fileAnswer(path.empty() ? std::nullopt : std::optional<std::string>(path));
        return true;
    }
    if (command == "load-scene") {
        std::string path = reader.rest();
        if (path.empty())
            return malformed("load-scene PATH");
        // loadScene returns nothing: the command counts as done, and errors during the load show
        // only in the transcript.
        host_.loadScene(path);
        return true;
    }
    if (command == "show") {
        if (!reader.atEnd())
            return malformed("show");
        std::string text = host_.show();
        if (text.empty())
            return false;
        std::size_t begin = 0;
        // Each '\n' closes one printed line: "a\nb\n" prints a, then b.
        for (std::size_t end; (end = text.find('\n', begin)) != std::string::npos; begin = end + 1)
            print_(text.substr(begin, end - begin));
        return true;
    }
    if (command == "snapshot") {
        std::string path = reader.rest();
        return path.empty() ? malformed("snapshot FILE.png") : host_.snapshot(path);
    }
    host_.reportMistake("unknown command: " + trimmed(line));
    return false;
}

}  // namespace layoutsim
