// The program's arguments and standard streams on Windows: arguments from
// the wide command line, output in UTF-16 to a console and in UTF-8 elsewhere.
#include "os/file_handle.h"
#include "os/os_services.h"
#include "os/wide_text.h"

#include <shellapi.h>

#include <algorithm>

namespace {

// The most UTF-16 units one console write takes.
constexpr std::size_t ConsoleChunk = 8192;

// Writes to a console in UTF-16, in chunks that never split a surrogate pair;
// a text that is not valid UTF-8 shows with stand-in characters.
bool WriteToConsole(HANDLE console, std::string_view utf8)
{
    const std::optional<std::wstring> converted = WideFromBytes(utf8, CP_UTF8, false);
    if (!converted)
        return false;
    std::wstring_view wide = *converted;
    while (!wide.empty()) {
        std::size_t chunk = std::min(wide.size(), ConsoleChunk);
        if (chunk < wide.size() && IS_HIGH_SURROGATE(wide[chunk - 1]))
            --chunk;
        DWORD written = 0;
        if (!WriteConsoleW(console, wide.data(), static_cast<DWORD>(chunk), &written, nullptr) || written == 0)
            return false;
        wide.remove_prefix(written);
    }
    return true;
}

// Line ends in CR LF, as the C runtime's text streams write them on Windows.
std::string WithWindowsLineEnds(std::string_view text)
{
    std::string converted;
    converted.reserve(text.size() + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
    for (const char c : text) {
        if (c == '\n')
            converted += '\r';
        converted += c;
    }
    return converted;
}

} // namespace

std::vector<std::string> ProgramArguments(int argc, char **argv, std::vector<ArgumentNotUtf16> *notUtf16)
{
    int count = 0;
    wchar_t **wide = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> arguments;
    if (!wide) {
        // The C runtime's arguments, in the code page, when the wide ones cannot be had.
        for (int i = 0; i < argc; ++i)
            arguments.push_back(Utf8FromSystemText(argv[i]));
        return arguments;
    }
    for (int i = 0; i < count; ++i) {
        const std::wstring_view argument = wide[i];
        if (notUtf16 && !IsUtf16(argument))
            notUtf16->push_back({arguments.size(), std::u16string(argument.begin(), argument.end())});
        arguments.push_back(Utf8FromWide(argument));
    }
    LocalFree(wide);
    return arguments;
}

bool WriteStandardStream(StandardStream stream, std::string_view utf8)
{
    const HANDLE handle = GetStdHandle(stream == StandardStream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    if (handle == INVALID_HANDLE_VALUE || handle == nullptr)
        return false;
    DWORD mode = 0;
    if (GetFileType(handle) == FILE_TYPE_CHAR && GetConsoleMode(handle, &mode))
        return WriteToConsole(handle, utf8);
    return WriteAll(handle, WithWindowsLineEnds(utf8));
}
