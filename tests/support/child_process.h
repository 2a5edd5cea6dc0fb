// Runs a program as a child process, the way a user or a script starts it,
// and keeps what it printed and its exit status.
#pragma once

#include "support/scratch_dir.h"

#include <string>
#include <string_view>
#include <vector>

struct ChildRun {
    bool Started = false;
    int Status = -1;
    std::string Out; // standard output, as printed
    std::string Err; // standard error, as printed; why it could not start when it did not
};

// What the child's standard input is: closed, or a pipe the test writes into.
enum class ChildInput { Closed, Pipe };

struct ChildOptions {
    std::string WorkingDirectory; // none: the test's own
    ChildInput Input = ChildInput::Closed;
    // The child is made but runs only once released: children made one after
    // the other then run together.
    bool Held = false;
    // Where the child's standard output goes instead of being kept (a device
    // such as Z:\dev\full, which takes no bytes); none: kept, as Out.
    std::string OutputPath;
};

// A child started and left running, so that several run at once.  Each
// argument (UTF-8) goes to the program as it is, on the wide command line
// (quoted for it); a surrogate written in UTF-8's form (ED A0 80 for U+D800)
// goes as that surrogate alone, making an argument that is not valid UTF-16.
// Its output goes to files until Wait gathers it.  A child still running
// when the object goes has its input closed and is waited for.
class ChildProcess {
public:
    ChildProcess(const std::string &program, const std::vector<std::string> &arguments,
                 const ChildOptions &options = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess &) = delete;
    ChildProcess &operator=(const ChildProcess &) = delete;

    bool Started() const { return run_.Started; }

    // Writes the line and a line end into the child's standard input; false
    // when there is no pipe or the child no longer reads it.
    bool WriteLine(std::string_view line);

    // Ends the standard input: the child reads to its end.
    void CloseInput();

    // Waits until the running child's standard output holds the text; false
    // when the child ended without printing it.
    bool WaitForOutput(std::string_view text) const;

    // Lets a held child run.
    void Release();

    // Releases the child, closes its input and waits for it to end; what it
    // printed and its exit status.
    const ChildRun &Wait();

private:
    ScratchDir captures_;
    ChildRun run_;
    void *process_ = nullptr; // the child's process handle, until it is waited for
    void *held_ = nullptr;    // the held child's thread, until it is released
    void *input_ = nullptr;   // the writing end of the input pipe, until it is closed
};

// Starts the child with its standard input closed, in workingDirectory when
// one is given, and waits for it to end.
ChildRun RunChild(const std::string &program, const std::vector<std::string> &arguments,
                  const std::string &workingDirectory = {});
