#include "support/child_process.h"

#include "support/wide_text.h"

#include <windows.h>

namespace {

constexpr int kStartAttempts = 8;
constexpr DWORD kOutputPollMilliseconds = 20;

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

SECURITY_ATTRIBUTES Inheritable()
{
    return {sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
}

HANDLE InheritableFile(const std::string &path)
{
    SECURITY_ATTRIBUTES inherit = Inheritable();
    return CreateFileW(Wide(path).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                       nullptr);
}

void CloseIfOpen(void *&handle)
{
    if (handle)
        CloseHandle(handle);
    handle = nullptr;
}

} // namespace

ChildProcess::ChildProcess(const std::string &program, const std::vector<std::string> &arguments,
                           const ChildOptions &options)
{
    std::string command = Quoted(program);
    for (const std::string &argument : arguments)
        command += ' ' + Quoted(argument);
    std::wstring commandLine = WideKeepingSurrogates(command);
    const std::wstring directory = Wide(options.WorkingDirectory);

    // The child's ends of its streams are inheritable; the test's end of the
    // input pipe is not, so that the child sees the input end when the test
    // closes it, whatever other children were started meanwhile.
    HANDLE childInput = INVALID_HANDLE_VALUE;
    if (options.Input == ChildInput::Pipe) {
        SECURITY_ATTRIBUTES inherit = Inheritable();
        if (CreatePipe(&childInput, &input_, &inherit, 0))
            SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
        else
            childInput = INVALID_HANDLE_VALUE;
    }
    HANDLE out = InheritableFile(options.OutputPath.empty() ? captures_.Inside("out.txt") : options.OutputPath);
    HANDLE err = InheritableFile(captures_.Inside("err.txt"));
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = childInput;
    startup.hStdOutput = out;
    startup.hStdError = err;
    PROCESS_INFORMATION process{};
    // Starting a process can fail for a moment when the machine is short of
    // processes or memory (many test programs run at once); a few tries, each
    // after a longer wait, tell that from a program that cannot start.
    for (int attempt = 1; attempt <= kStartAttempts && !run_.Started; ++attempt) {
        run_.Started = CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE,
                                      options.Held ? CREATE_SUSPENDED : 0, nullptr,
                                      directory.empty() ? nullptr : directory.c_str(), &startup, &process) != 0;
        if (!run_.Started) {
            run_.Err += "CreateProcess failed with error " + std::to_string(GetLastError()) + "\n";
            Sleep(static_cast<DWORD>(100 * attempt));
        }
    }
    // The child holds its own copies now: children started later inherit none of these.
    if (childInput != INVALID_HANDLE_VALUE)
        CloseHandle(childInput);
    CloseHandle(out);
    CloseHandle(err);
    if (run_.Started) {
        process_ = process.hProcess;
        if (options.Held)
            held_ = process.hThread;
        else
            CloseHandle(process.hThread);
    } else {
        CloseIfOpen(input_);
    }
}

ChildProcess::~ChildProcess()
{
    Wait();
}

bool ChildProcess::WriteLine(std::string_view line)
{
    const std::string bytes = std::string(line) + "\n";
    DWORD written = 0;
    return input_ && WriteFile(input_, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

void ChildProcess::Release()
{
    // A child that cannot be let run is ended, so that waiting for it ends.
    if (held_ && ResumeThread(held_) == static_cast<DWORD>(-1)) {
        run_.Err += "ResumeThread failed with error " + std::to_string(GetLastError()) + "\n";
        TerminateProcess(process_, 1);
    }
    CloseIfOpen(held_);
}

void ChildProcess::CloseInput()
{
    CloseIfOpen(input_);
}

bool ChildProcess::WaitForOutput(std::string_view text) const
{
    if (!process_)
        return run_.Out.find(text) != std::string::npos;
    // The child may print it at any moment: the output file is read after
    // each short wait for the child's end, the last time after it ended.
    while (true) {
        const bool ended = WaitForSingleObject(process_, kOutputPollMilliseconds) == WAIT_OBJECT_0;
        if (captures_.Read("out.txt").value_or("").find(text) != std::string::npos)
            return true;
        if (ended)
            return false;
    }
}

const ChildRun &ChildProcess::Wait()
{
    Release();
    CloseInput();
    if (!process_)
        return run_;
    WaitForSingleObject(process_, INFINITE);
    DWORD status = 0;
    GetExitCodeProcess(process_, &status);
    run_.Status = static_cast<int>(status);
    CloseIfOpen(process_);
    run_.Out = captures_.Read("out.txt").value_or("");
    run_.Err += captures_.Read("err.txt").value_or("");
    return run_;
}

ChildRun RunChild(const std::string &program, const std::vector<std::string> &arguments,
                  const std::string &workingDirectory)
{
    ChildOptions options;
    options.WorkingDirectory = workingDirectory;
    ChildProcess child(program, arguments, options);
    return child.Wait();
}
