// The text a file holds.  Dirvane writes its files in UTF-8; files written
// before it did are in the system's code page, whose non-ASCII bytes almost
// never form well-formed UTF-8, so bytes that are not UTF-8 are taken as
// code-page text.
#ifndef DIRVANE_FILE_TEXT_H
#define DIRVANE_FILE_TEXT_H

#include <string>

// The file's bytes as UTF-8: unchanged when they are UTF-8 already,
// otherwise converted from the system's code page.
std::string FileText(std::string bytes);

#endif
