// The settings reader on any bytes: it must never crash, overflow or hang,
// and whatever it reads to the end must write and read back the same.
#include "core/settings/settings_document.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const SettingsDocument read = ReadSettingsDocument(bytes);
    if (read.Failure)
        return 0;
    const std::string written = WriteSettingsDocument(read);
    const SettingsDocument again = ReadSettingsDocument(written);
    if (!(again == read) || WriteSettingsDocument(again) != written)
        std::abort();
    return 0;
}
