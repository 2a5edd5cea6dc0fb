// Case folding and the system's code page on Windows, through UTF-16.
#include "os/os_services.h"
#include "os/wide_text.h"

#include <windows.h>

#include <climits>

namespace {

// The UTF-16 text in the code page, exactly: none when any character has no
// equivalent there (never a stand-in "?" nor a look-alike).
std::optional<std::string> ExactlyInCodePage(const std::wstring &wide, UINT codePage)
{
    if (wide.empty())
        return std::string();
    if (wide.size() > static_cast<std::size_t>(INT_MAX))
        return std::nullopt;
    const int length = static_cast<int>(wide.size());
    BOOL usedDefault = FALSE;
    const int size =
        WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), length, nullptr, 0, nullptr, &usedDefault);
    if (size <= 0 || usedDefault)
        return std::nullopt;
    std::string text(static_cast<std::size_t>(size), '\0');
    if (WideCharToMultiByte(codePage, WC_NO_BEST_FIT_CHARS, wide.data(), length, text.data(), size, nullptr,
                            &usedDefault) != size ||
        usedDefault)
        return std::nullopt;
    return text;
}

} // namespace

std::string UpperCase(std::string text)
{
    std::optional<std::wstring> wide = WideFromUtf8(text);
    if (!wide || wide->empty() || wide->size() > MAXDWORD)
        return text;
    CharUpperBuffW(wide->data(), static_cast<DWORD>(wide->size()));
    return Utf8FromWide(*wide);
}

std::optional<std::string> SystemTextFromUtf8(std::string_view utf8)
{
    const std::optional<std::wstring> wide = WideFromUtf8(utf8);
    if (!wide)
        return std::nullopt;
    const UINT codePage = GetACP();
    // A system whose code page is UTF-8 holds every text as it is.
    if (codePage == CP_UTF8)
        return std::string(utf8);
    std::optional<std::string> text = ExactlyInCodePage(*wide, codePage);
    // Only a text that reads back as it was is the same text.
    const std::optional<std::wstring> back = text ? WideFromBytes(*text, codePage, true) : std::nullopt;
    if (!back || Utf8FromWide(*back) != utf8)
        return std::nullopt;
    return text;
}

std::string Utf8FromSystemText(std::string text)
{
    const std::optional<std::wstring> wide = WideFromBytes(text, CP_ACP, false);
    return wide && !wide->empty() ? Utf8FromWide(*wide) : text;
}
