// Texts for the tests' own calls into Windows: UTF-8, as the program holds
// them, to UTF-16 and back, converted here apart from the code under test.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

// The UTF-8 text in UTF-16 (an invalid sequence becomes U+FFFD).
inline std::wstring Wide(std::string_view utf8)
{
    std::wstring wide(utf8.size(), L'\0'); // never more UTF-16 units than UTF-8 bytes
    const int units = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                                          static_cast<int>(wide.size()));
    wide.resize(static_cast<std::size_t>(units));
    return wide;
}

// The text in UTF-16 as Wide gives it, except that the three bytes of a
// surrogate (ED A0..BF 80..BF), which UTF-8 forbids, give that surrogate
// alone: the way a test writes a text that is not valid UTF-16.
inline std::wstring WideKeepingSurrogates(std::string_view bytes)
{
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
    std::wstring wide;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 2 < bytes.size(); ++i) {
        if (at(i) != 0xED || at(i + 1) < 0xA0 || at(i + 1) > 0xBF || (at(i + 2) & 0xC0) != 0x80)
            continue;
        wide += Wide(bytes.substr(start, i - start));
        wide += static_cast<wchar_t>(0xD000 | ((at(i + 1) & 0x3F) << 6) | (at(i + 2) & 0x3F));
        start = i + 3;
        i += 2;
    }
    return wide + Wide(bytes.substr(start));
}

// The UTF-16 text in UTF-8.
inline std::string Utf8(std::wstring_view wide)
{
    std::string utf8(wide.size() * 3, '\0'); // at most three bytes for one UTF-16 unit
    const int bytes = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(),
                                          static_cast<int>(utf8.size()), nullptr, nullptr);
    utf8.resize(static_cast<std::size_t>(bytes));
    return utf8;
}

// The long form of an absolute path with backslashes (\\?\C:\...), which the
// system takes at any length.
inline std::wstring LongWide(std::string_view absolute)
{
    return L"\\\\?\\" + Wide(absolute);
}
