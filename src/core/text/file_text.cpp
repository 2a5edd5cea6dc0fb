/*
 * Turns file bytes into UTF-8: well-formed input passes through whole, and otherwise each line is
 * checked by itself and only those that fail are converted and recorded.
 */
#include "core/text/file_text.h"

#include "core/text/line_numbers.h"
#include "core/text/utf8.h"
#include "os/os_services.h"

FileTextReading ReadFileText(std::string_view bytes)
{
    FileTextReading reading;
    if (IsUtf8(bytes)) {
        reading.Text = bytes;
        return reading;
    }
    std::size_t at = 0;
    if (bytes.starts_with(Utf8ByteOrderMark)) {
        reading.Text = Utf8ByteOrderMark;
        at = Utf8ByteOrderMark.size();
    }
    reading.Text.reserve(bytes.size() + bytes.size() / 8);
    for (std::size_t line = 1; at < bytes.size(); ++line) {
        const std::size_t end = LineEndFrom(bytes, at);
        std::size_t next = end;
        // With "a\r\nb", end is 1 and next becomes 3, so the pair counts as one break.
        if (next < bytes.size() && bytes[next] == '\r')
            ++next;
        if (next < bytes.size() && bytes[next] == '\n' && (next == end || bytes[end] == '\r'))
            ++next;
        const std::string_view content = bytes.substr(at, end - at);
        if (IsUtf8(content)) {
            reading.Text += content;
        } else {
            reading.Text += Utf8FromSystemText(std::string(content));
            reading.CodePageLines.push_back(line);
        }
        reading.Text += bytes.substr(end, next - end);
        at = next;
    }
    return reading;
}

std::string FileText(std::string bytes)
{
    if (IsUtf8(bytes))
        return bytes;
    return ReadFileText(bytes).Text;
}
