// The text a file holds.  Dirvane writes its files in UTF-8; files written
// before it did are in the system's code page, whose non-ASCII bytes almost
// never form well-formed UTF-8.  The encoding is told line by line, so that
// one stray byte (an editor's, a script's) never changes how the other lines
// read: a line of well-formed UTF-8 is UTF-8, any other line is code-page
// text.  A leading UTF-8 byte-order mark is no part of any line.
#ifndef DIRVANE_FILE_TEXT_H
#define DIRVANE_FILE_TEXT_H

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct FileTextReading {
    std::string Text;                       // the bytes as UTF-8, line ends as they were
    std::vector<std::size_t> CodePageLines; // the lines, counted from 1, read as code-page text
};

// The file's bytes as UTF-8, and which lines were converted from the code
// page.  A line ends with CR LF, LF or a CR alone, as an editor counts them.
FileTextReading ReadFileText(std::string_view bytes);

// The file's bytes as UTF-8 (the text of ReadFileText).
std::string FileText(std::string bytes);

#endif
