/*
 * Starts programs through posix_spawnp and counts same-named processes by walking /proc, behind
 * one process-wide launcher that can be swapped. The slot is filled on first use and SetLauncher
 * does not leave it null, so Process::launcher() dereferences it without a check. The reference it
 * returns carries no ownership: replacing the launcher may destroy the object behind it.
 * SplitCommandLine shares no state with the launcher; it turns one text into an argument vector of
 * the kind ProcessStartInfo holds.
 */
#include "Engine/System/Diagnostics/Process.h"

#include <dirent.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <system_error>
#include <thread>

extern char** environ;

namespace System::Diagnostics {

namespace {

// Gives an empty name when the entry cannot be opened, as when a process ends during the scan.
// Linux cuts these names to 15 characters, so longer names that differ only later compare equal.
std::string CommandName(const std::string& procEntry)
{
    std::ifstream in("/proc/" + procEntry + "/comm");
    std::string name;
    std::getline(in, name);
    return name;
}

class PosixLauncher final : public ProcessLauncher {
public:
    void Start(const ProcessStartInfo& info, bool waitForExit) override
    {
        // A relative path names the program from this process's folder, not from the one the
        // program starts in.
        std::string program = info.fileName;
        // A bare name without a slash stays as it is, so that posix_spawnp searches PATH for it.
        if (!info.workingDirectory.empty() && program.find('/') != std::string::npos)
            program = std::filesystem::absolute(program).string();
        std::vector<std::string> args {info.fileName};
        args.insert(args.end(), info.arguments.begin(), info.arguments.end());
        // These pointers borrow the buffers of `args`, so `args` must stay unchanged until the
        // spawn has returned.
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The folder change happens in the child only; this process keeps its own.
        if (!info.workingDirectory.empty())
            posix_spawn_file_actions_addchdir_np(&actions, info.workingDirectory.c_str());
        pid_t pid = 0;
        const int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The spawn call returns its error number, so the exception is built from rc and not from
        // errno.
        if (rc != 0) throw std::system_error(rc, std::generic_category(), "cannot start " + info.fileName);
        if (!waitForExit) {
            // Nobody waits for it, so reap it in the background to leave no zombie behind.
            std::thread([pid] { waitpid(pid, nullptr, 0); }).detach();
            return;
        }
        // A signal can interrupt the wait before the program has ended, so EINTR waits again. The
        // exit status is dropped.
        while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
    }

    int32_t CountProcessesNamedAsCurrent() override
    {
        const std::string self = CommandName("self");
        DIR* dir = opendir("/proc");
        if (!dir) throw std::system_error(errno, std::generic_category(), "cannot list processes");
        int32_t count = 0;
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            // Only all-digit entries are processes; this also skips "self", which would count this
            // process twice.
            if (name.empty() || name.find_first_not_of("0123456789") != std::string::npos) continue;
            if (CommandName(name) == self) count++;
        }
        closedir(dir);
        return count;
    }
};

std::shared_ptr<ProcessLauncher>& Current()
{
    static std::shared_ptr<ProcessLauncher> launcher = std::make_shared<PosixLauncher>();
    return launcher;
}

} // namespace

ProcessLauncher& Process::launcher()
{
    return *Current();
}

void Process::SetLauncher(std::shared_ptr<ProcessLauncher> launcher)
{
    Current() = launcher ? std::move(launcher) : std::make_shared<PosixLauncher>();
}

std::vector<std::string> SplitCommandLine(const std::string& commandLine)
{
    std::vector<std::string> args;
    std::string current;
    // Tells an empty argument from no argument: a "" b gives three arguments, the middle one
    // empty.
    bool inArgument = false;
    bool quoted = false;
    for (size_t i = 0; i < commandLine.size();) {
        const char c = commandLine[i];
        if (c == '\\') {
            size_t n = 0;
            while (i < commandLine.size() && commandLine[i] == '\\') {
                n++;
                i++;
            }
            inArgument = true;
            // Three backslashes and a quote give one backslash and a literal quote, consumed here.
            // After an even run the quote is left for the next pass, which toggles `quoted`.
            if (i < commandLine.size() && commandLine[i] == '"') {
                current.append(n / 2, '\\');
                if (n % 2 == 1) {
                    current += '"';
                    i++;
                }
            } else {
                current.append(n, '\\');
            }
            continue;
        }
        if (c == '"') {
            inArgument = true;
            if (quoted && i + 1 < commandLine.size() && commandLine[i + 1] == '"') {
                current += '"';
                i += 2;
                continue;
            }
            quoted = !quoted;
            i++;
            continue;
        }
        if ((c == ' ' || c == '\t') && !quoted) {
            if (inArgument) args.push_back(std::move(current));
            current.clear();
            inArgument = false;
            i++;
            continue;
        }
        current += c;
        inArgument = true;
        i++;
    }
    // A quote that is never closed simply runs to the end of the text.
    if (inArgument) args.push_back(std::move(current));
    return args;
}

} // namespace System::Diagnostics
