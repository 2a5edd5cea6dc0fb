#include "core/text/file_text.h"

#include "core/text/utf8.h"
#include "os/os_services.h"

std::string FileText(std::string bytes)
{
    if (IsUtf8(bytes))
        return bytes;
    return Utf8FromSystemText(std::move(bytes));
}
