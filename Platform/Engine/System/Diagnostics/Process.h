#pragma once
// Starting programs and counting running ones, through a launcher that tests replace. A program
// is started from an argument vector with no shell between; a command line given as one text is
// split first by the desktop platform's rules (SplitCommandLine).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace System::Diagnostics {

struct ProcessStartInfo {
    std::string fileName;
    std::vector<std::string> arguments;
    std::string workingDirectory; // empty: the current one
    bool createNoWindow = false;
    bool hiddenWindow = false;
};

class ProcessLauncher {
public:
    virtual ~ProcessLauncher() = default;
    // Starts the program; with `waitForExit`, returns once it has ended. Throws std::system_error
    // when it cannot be started.
    virtual void Start(const ProcessStartInfo& info, bool waitForExit) = 0;
    // The running processes whose name equals this process's name, this one included.
    virtual int32_t CountProcessesNamedAsCurrent() = 0;
};

class Process {
public:
    static ProcessLauncher& launcher();
    // Null puts the platform's own launcher back.
    static void SetLauncher(std::shared_ptr<ProcessLauncher> launcher);
};

// A command line's arguments by the desktop platform's rules: blanks separate arguments outside
// double quotes; 2n backslashes before a quote give n and the quote delimits, 2n+1 give n and a
// literal quote; other backslashes are literal; two quotes inside a quoted part give one quote.
std::vector<std::string> SplitCommandLine(const std::string& commandLine);

} // namespace System::Diagnostics
