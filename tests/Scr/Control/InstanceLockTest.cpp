#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

// A running copy of the game holding (or failing to take) an instance lock in one folder.
class Copy {
public:
    // The copy's log lines go to the file `log`.
    Copy(const std::string& folder, const std::string& log)
    {
        int in[2], out[2];
        if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], 0);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addopen(&actions, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string program = SEASHELL_LOCK_CHILD;
        char* argv[] = {program.data(), const_cast<char*>(folder.c_str()), nullptr};
        int spawned = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        close(in[0]);
        close(out[1]);
        if (spawned != 0) throw std::runtime_error("spawn failed");
        input_ = in[1];
        output_ = fdopen(out[0], "r");
    }
    ~Copy() { Quit(); }

    std::string Line()
    {
        char line[4096];
        if (!output_ || !std::fgets(line, sizeof line, output_)) return "<no line>";
        std::string text(line);
        if (!text.empty() && text.back() == '\n') text.pop_back();
        return text;
    }

    // Ends the copy and waits for it, so its lock is free once this returns.
    void Quit()
    {
        if (pid_ <= 0) return;
        close(input_);
        int status = 0;
        waitpid(pid_, &status, 0);
        std::fclose(output_);
        pid_ = 0;
    }

private:
    pid_t pid_ = 0;
    int input_ = -1;
    FILE* output_ = nullptr;
};

TEST(InstanceLock, EachCopyOfTheGameGetsAFolderOfItsOwn)
{
    TempDir dir;
    TempDir logs;
    const std::string A = dir.Path().generic_string();
    auto log = [&](size_t i) { return (logs.Path() / ("copy" + std::to_string(i))).string(); };
    // The first copy holds _Temp0 and uses res/; the copy holding _Temp i uses res(i-1)/; with all
    // ten held the next copies share res9/.
    std::vector<std::string> expected {A + "/res/"};
    for (int i = 0; i <= 9; i++)
        expected.push_back(A + "/res" + std::to_string(i) + "/");
    expected.push_back(A + "/res9/");
    std::vector<std::unique_ptr<Copy>> copies;
    for (size_t i = 0; i < expected.size(); i++) {
        SCOPED_TRACE(i);
        copies.push_back(std::make_unique<Copy>(A, log(i)));
        EXPECT_EQ(copies.back()->Line(), expected[i]);
        // A reloaded login scene keeps the folder.
        EXPECT_EQ(copies.back()->Line(), expected[i]);
    }
    // A copy that ends frees its lock for the next one to start.
    copies[2]->Quit();
    Copy next(A, log(99));
    EXPECT_EQ(next.Line(), A + "/res1/");

    const std::string busy = ": " + std::generic_category().message(EWOULDBLOCK) + "\n";
    EXPECT_EQ(ReadFile(log(0)), "[Log] resTempFS != null! \n");
    EXPECT_EQ(ReadFile(log(2)),
        "[Log] Open resTempFS Fail! " + A + "/_Temp0" + busy + "[Log] Open resTempFS Fail! " + A + "/_Temp1" + busy +
            "[Log] resTempFS != null! \n");
    const std::string all = ReadFile(log(11));
    EXPECT_NE(all.find("Open resTempFS Fail! " + A + "/_Temp9" + busy), std::string::npos);
    EXPECT_NE(all.find("[Warning] "), std::string::npos);
    EXPECT_EQ(all.find("resTempFS != null!"), std::string::npos);
}

} // namespace
