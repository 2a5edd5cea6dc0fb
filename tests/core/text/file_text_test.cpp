// A file's bytes as text, line by line: a line of well-formed UTF-8 stays
// as it is, any other line is code-page text; one stray byte changes only
// its own line.
#include "core/text/file_text.h"

#include "core/text/utf8.h"
#include "os/os_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A code-page byte as this system reads it.
std::string CodePage(const char *bytes)
{
    return Utf8FromSystemText(bytes);
}

struct TextCase {
    const char *what;
    std::string bytes;
    std::string text;
    std::vector<std::size_t> codePageLines;
};

TEST(FileText, DecidesTheEncodingOfEachLineAlone)
{
    const std::string jobs = "J\xC3\xB6" "bs"; // UTF-8
    const TextCase cases[] = {
        {"UTF-8 throughout", "KXV_DVNCFG 0\r\n  Name " + jobs + "\r\n", "KXV_DVNCFG 0\r\n  Name " + jobs + "\r\n", {}},
        {"one stray byte in a comment", "KXV_DVNCFG 0\r\n\r\n; caf\xE9\r\n  Name " + jobs + "\r\n",
         "KXV_DVNCFG 0\r\n\r\n; caf" + CodePage("\xE9") + "\r\n  Name " + jobs + "\r\n", {3}},
        {"line ends of every kind", "a\xE9\rb\nc\xE9\r\nd", "a" + CodePage("\xE9") + "\rb\nc" + CodePage("\xE9") + "\r\nd",
         {1, 3}},
        {"a byte-order mark before a code-page line", std::string(Utf8ByteOrderMark) + "KXV\xE9 0\r\n" + jobs,
         std::string(Utf8ByteOrderMark) + "KXV" + CodePage("\xE9") + " 0\r\n" + jobs, {1}},
        // Code-page bytes that happen to form UTF-8 ("RENÉ’S" in code page
        // 1252) cannot be told from it: the one case read otherwise.
        {"code-page bytes that are well-formed UTF-8", "REN\xC9\x92S\r\nx\xE9", "REN\xC9\x92S\r\nx" + CodePage("\xE9"),
         {2}},
    };
    for (const TextCase &c : cases) {
        const FileTextReading reading = ReadFileText(c.bytes);
        EXPECT_EQ(reading.Text, c.text) << c.what;
        EXPECT_EQ(reading.CodePageLines, c.codePageLines) << c.what;
        EXPECT_EQ(FileText(c.bytes), c.text) << c.what;
    }
}

} // namespace
