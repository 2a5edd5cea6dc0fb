#include "support/child_process.h"

#include "support/scratch_dir.h"
#include "support/wide_text.h"

#include <windows.h>

namespace {

constexpr int kStartAttempts = 8;

// One argument as the C runtime's command-line reader takes it back.
std::string Quoted(const std::string &argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\"") == std::string::npos)
        return argument;
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
        backslashes = 0;
        quoted += c;
    }
    quoted.append(backslashes * 2, '\\');
    return quoted + '"';
}

HANDLE InheritableFile(const std::string &path)
{
    SECURITY_ATTRIBUTES inherit{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

} // namespace

ChildRun RunChild(const std::string &program, const std::vector<std::string> &arguments,
                  const std::string &workingDirectory)
{
    const ScratchDir captures;
    std::string command = Quoted(program);
    for (const std::string &argument : arguments)
        command += ' ' + Quoted(argument);
    std::wstring commandLine = Wide(command);
    const std::wstring directory = Wide(workingDirectory);

    HANDLE out = InheritableFile(captures.Inside("out.txt"));
    HANDLE err = InheritableFile(captures.Inside("err.txt"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = INVALID_HANDLE_VALUE;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    ChildRun run;
    // Starting a process can fail for a moment when the machine is short of
    // processes or memory (many test programs run at once); a few tries, each
    // after a longer wait, tell that from a program that cannot start.
    std::string startErrors;
    for (int attempt = 1; attempt <= kStartAttempts && !run.Started; ++attempt) {
        run.Started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                     directory.empty() ? nullptr : directory.c_str(), &startup, &process) != 0;
        if (!run.Started) {
            startErrors += "CreateProcess failed with error " + std::to_string(GetLastError()) + "\n";
            Sleep(static_cast<DWORD>(100 * attempt));
        }
    }
    if (run.Started) {
        WaitForSingleObject(process.hProcess, INFINITE);
        DWORD status = 0;
        GetExitCodeProcess(process.hProcess, &status);
        run.Status = static_cast<int>(status);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
    CloseHandle(out);
    CloseHandle(err);
    run.Out = captures.Read("out.txt").value_or("");
    run.Err = run.Started ? captures.Read("err.txt").value_or("") : startErrors;
    return run;
}
