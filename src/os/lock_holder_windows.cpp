// Who this process is, for the record of a lock it takes: the machine by the
// id its Windows installation was given (the machine GUID, which differs
// between two installations with the same computer name), the process by its
// number and start time (the number alone is handed out again).
#include "os/file_steps.h"
#include "os/lock_holder.h"
#include "os/wide_text.h"

#include <windows.h>

#include <array>

namespace {

std::string MachineId()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Cryptography", 0,
                      KEY_QUERY_VALUE | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS)
        return {};
    std::array<wchar_t, 128> value{};
    DWORD type = 0;
    DWORD size = sizeof value - sizeof value[0];
    const LSTATUS read =
        RegQueryValueExW(key, L"MachineGuid", nullptr, &type, reinterpret_cast<BYTE *>(value.data()), &size);
    RegCloseKey(key);
    if (read != ERROR_SUCCESS || type != REG_SZ)
        return {};
    return Utf8FromWide(value.data()); // the buffer's last character stays the end
}

std::uint64_t StartOf(HANDLE process)
{
    FILETIME created{}, exited{}, kernel{}, user{};
    if (!GetProcessTimes(process, &created, &exited, &kernel, &user))
        return 0;
    return (std::uint64_t{created.dwHighDateTime} << 32) | created.dwLowDateTime;
}

std::string ProgramName()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return "a program";
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return Utf8FromWide(path.substr(path.find_last_of(L"\\/") + 1));
}

std::string UserName()
{
    std::array<wchar_t, 257> name{};
    DWORD size = static_cast<DWORD>(name.size());
    return GetUserNameW(name.data(), &size) ? Utf8FromWide(name.data()) : "an unknown user";
}

std::string ComputerName()
{
    std::array<wchar_t, MAX_COMPUTERNAME_LENGTH + 1> name{};
    DWORD size = static_cast<DWORD>(name.size());
    return GetComputerNameW(name.data(), &size) ? Utf8FromWide(name.data()) : "unknown";
}

// What stays the same for every lock this process takes, found once.
const LockRecord &ThisProcess()
{
    static const LockRecord process = [] {
        LockRecord record;
        record.Machine = MachineId();
        record.Process = GetCurrentProcessId();
        record.Started = StartOf(GetCurrentProcess());
        record.Program = ProgramName();
        record.User = UserName();
        record.Computer = ComputerName();
        return record;
    }();
    return process;
}

} // namespace

LockRecord NewRecordOfThisProcess()
{
    LockRecord record = ThisProcess();
    record.Instance = RandomDigits();
    return record;
}

bool HolderIsGone(const LockRecord &record)
{
    const LockRecord &self = ThisProcess();
    if (self.Machine.empty() || record.Machine != self.Machine)
        return false;
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, record.Process);
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no process has the number; else not ours to look at
    DWORD exitCode = 0;
    const bool ended = GetExitCodeProcess(process, &exitCode) && exitCode != STILL_ACTIVE;
    const bool another = StartOf(process) != record.Started;
    CloseHandle(process);
    return ended || another;
}
