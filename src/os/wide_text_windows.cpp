// UTF-8 and code page texts to UTF-16 and back, through the system's
// converters; whether a UTF-16 text holds whole characters only.
#include "os/wide_text.h"

#include <windows.h>

#include <climits>

// Converts texts in two calls to the system: the first, without a buffer, gives the length, and
// the second fills a string of that size. WideFromUtf8 is the strict UTF-8 case of WideFromBytes.
// Utf8FromWide has no failure value, so a text it cannot convert comes back empty.
std::optional<std::wstring> WideFromBytes(std::string_view bytes, unsigned codePage, bool strictly)
{
    // The converter fails on a length of zero, so without this an empty text would count as
    // invalid.
    if (bytes.empty())
        return std::wstring();
    // The converter takes its length as an int, where -1 would mean null-terminated.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    const DWORD flags = strictly ? MB_ERR_INVALID_CHARS : 0;
    const int length = static_cast<int>(bytes.size());
    const int wideLength = MultiByteToWideChar(codePage, flags, bytes.data(), length, nullptr, 0);
    if (wideLength <= 0)
        return std::nullopt;
    std::wstring wide(static_cast<std::size_t>(wideLength), L'\0');
    if (MultiByteToWideChar(codePage, flags, bytes.data(), length, wide.data(), wideLength) != wideLength)
        return std::nullopt;
    return wide;
}

std::optional<std::wstring> WideFromUtf8(std::string_view utf8)
{
    return WideFromBytes(utf8, CP_UTF8, true);
}

bool IsUtf16(std::wstring_view wide)
{
    for (std::size_t i = 0; i < wide.size(); ++i) {
        // A pair is stepped over whole, so its low half is never tested alone: D83D DE00 passes,
        // DE00 D83D fails at i = 0.
        if (i + 1 < wide.size() && IS_SURROGATE_PAIR(wide[i], wide[i + 1]))
            ++i;
        else if (IS_HIGH_SURROGATE(wide[i]) || IS_LOW_SURROGATE(wide[i]))
            return false;
    }
    return true;
}

std::string Utf8FromWide(std::wstring_view wide)
{
    if (wide.empty() || wide.size() > static_cast<std::size_t>(INT_MAX))
        return std::string();
    const int length = static_cast<int>(wide.size());
    const int utf8Length = WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
    if (utf8Length <= 0)
        return std::string();
    std::string utf8(static_cast<std::size_t>(utf8Length), '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, utf8.data(), utf8Length, nullptr, nullptr);
    return utf8;
}
