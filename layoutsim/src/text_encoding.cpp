/*
 * Converts texts between UTF-8, the ANSI code page and UTF-16. Two helpers wrap the Windows calls,
 * one for each direction, and the conversions between byte encodings chain them with UTF-16 in the
 * middle. Text of ASCII bytes alone skips that trip.
 */
#include "text_encoding.h"

#include <windows.h>

#include <algorithm>

namespace layoutsim {

namespace {

bool isAscii(std::string_view text)
{
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::wstring wideOf(std::string_view text, UINT codePage)
{
    // The Windows call treats a length of 0 as an error, so empty text never reaches it.
    if (text.empty())
        return {};
    const int length = static_cast<int>(text.size());
    // The first call only measures, the second fills. With the length given, no terminator is
    // counted and embedded nulls survive.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(codePage, 0, text.data(), length, nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(codePage, 0, text.data(), length, wide.data(), static_cast<int>(wide.size()));
    return wide;
}

std::string narrowOf(const std::wstring &wide, UINT codePage)
{
    if (wide.empty())
        return {};
    const int length = static_cast<int>(wide.size());
    std::string narrow(
        static_cast<std::size_t>(WideCharToMultiByte(codePage, 0, wide.data(), length, nullptr, 0, nullptr, nullptr)),
        '\0');
    WideCharToMultiByte(codePage, 0, wide.data(), length, narrow.data(), static_cast<int>(narrow.size()), nullptr,
                        nullptr);
    return narrow;
}

}  // namespace

bool isValidUtf8(std::string_view text)
{
    // The ASCII test also accepts empty text, for which the call would return 0.
    return isAscii(text) || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                                static_cast<int>(text.size()), nullptr, 0) > 0;
}

std::string repairedUtf8(std::string_view text)
{
    // Without MB_ERR_INVALID_CHARS the way to UTF-16 replaces bad bytes instead of failing, so the
    // round trip does the repair.
    return isAscii(text) ? std::string(text) : narrowOf(wideOf(text, CP_UTF8), CP_UTF8);
}

std::string ansiToUtf8(std::string_view text)
{
    return isAscii(text) ? std::string(text) : narrowOf(wideOf(text, CP_ACP), CP_UTF8);
}

std::string utf8ToAnsi(std::string_view text)
{
    return isAscii(text) ? std::string(text) : narrowOf(wideOf(text, CP_UTF8), CP_ACP);
}

std::wstring wideOfUtf8(std::string_view text)
{
    return wideOf(text, CP_UTF8);
}

std::u32string codePointsOf(std::string_view text)
{
    std::u32string points;
    if (isAscii(text)) {
        points.assign(text.begin(), text.end());
        return points;
    }
    const std::wstring wide = wideOfUtf8(text);
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char32_t unit = wide[i];
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < wide.size() && wide[i + 1] >= 0xDC00 &&
                          wide[i + 1] < 0xE000;
        if (pair) {
            // U+1F600 arrives as D83D DE00: 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra
            // ++i skips the second half.
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (static_cast<char32_t>(wide[i + 1]) - 0xDC00));
            ++i;
        } else {
            points.push_back(unit);
        }
    }
    return points;
}

}  // namespace layoutsim
