/*
 * Starts the real server binary for each case and judges it by its printed lines and exit status.
 * Program owns the child process and the read end of its output pipe. Tests read the listening
 * line first, act on the server, then drain the output and collect the status last.
 */
#include "GameProtocol.h"
#include "Support/FrameClient.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

extern char** environ;

namespace {

using namespace GameProtocol;

// The built seashell-gameserver, run without a shell, its standard output read through a pipe.
class Program {
public:
    explicit Program(std::vector<std::string> args)
    {
        // The program path goes in as argv[0] before pointers are taken, since inserting may move
        // the strings.
        args.insert(args.begin(), SEASHELL_GAMESERVER);
        std::vector<char*> argv;
        for (auto& a : args)
            argv.push_back(a.data());
        argv.push_back(nullptr);
        int out[2];
        if (pipe(out) != 0) throw std::runtime_error("pipe failed");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], 1);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        const int rc = posix_spawn(&pid_, SEASHELL_GAMESERVER, &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        // The parent must drop its copy of the write end, or reads would never see the end of
        // output after the child exits.
        close(out[1]);
        output_ = fdopen(out[0], "r");
        if (rc != 0) throw std::runtime_error("spawn failed");
    }
    // Kills and reaps a child that ExitStatus has not collected, so a test that stops early leaves
    // no process behind.
    ~Program()
    {
        if (pid_ > 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (output_) fclose(output_);
    }

    // The next line of its output without the line end; "" at its end.
    std::string Line()
    {
        // A line over 511 characters would come back in parts over several calls.
        char buffer[512];
        if (!fgets(buffer, sizeof buffer, output_)) return "";
        std::string line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        return line;
    }

    // Everything it prints from here to its end.
    std::string Rest()
    {
        std::string rest;
        for (int c = fgetc(output_); c != EOF; c = fgetc(output_))
            rest += char(c);
        return rest;
    }

    // Call this before ExitStatus, which sets pid_ to 0: kill with 0 signals the test's own
    // process group.
    void Signal(int signal) { kill(pid_, signal); }

    // Blocks until the child ends; gives -1 if a signal killed it.
    int ExitStatus()
    {
        int status = 0;
        waitpid(pid_, &status, 0);
        // Zero tells the destructor that the child is reaped, as its id may since belong to
        // another process.
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
    FILE* output_ = nullptr;
};

TEST(GameServerProgram, ServesOneClientAndExitsWithOnce)
{
    // Port 0 lets the system choose a free port, which the test then reads from the listening
    // line.
    Program program({"--port", "0", "--key", "4660", "--once"});
    const std::string listening = program.Line();
    const std::string prefix = "listening on 127.0.0.1:";
    ASSERT_TRUE(listening.starts_with(prefix)) << listening;
    const uint16_t port = uint16_t(std::stoi(listening.substr(prefix.size())));

    FrameClient client(port);
    EXPECT_EQ(client.TakeGreeting(), 4660);
    client.SendBody(Body(Echo, {}, "hello"));
    EXPECT_EQ(client.Receive().body, Body(Echo, {}, "hello"));
    client.SendBody(Body(GameProtocol::Close));
    EXPECT_TRUE(client.ServerCloses());

    EXPECT_TRUE(program.Line().starts_with("client 1 connected from 127.0.0.1:"));
    // The two body sizes, 7 and 2, differ by the five letters of "hello".
    EXPECT_EQ(program.Line(), "client 1 frame 0: echo, 7 body bytes");
    EXPECT_EQ(program.Line(), "client 1 frame 1: close, 2 body bytes");
    EXPECT_EQ(program.Line(), "client 1 closed: close requested");
    EXPECT_EQ(program.Rest(), "");
    EXPECT_EQ(program.ExitStatus(), 0);
}

TEST(GameServerProgram, StopsOnTerminate)
{
    Program program({"--key", "1"});
    // Waiting for this line ensures the server is up before the signal. Death by SIGTERM's default
    // action would give -1, so 0 shows an orderly exit.
    ASSERT_TRUE(program.Line().starts_with("listening on 127.0.0.1:"));
    program.Signal(SIGTERM);
    EXPECT_EQ(program.ExitStatus(), 0);
}

struct UsageCase {
    std::vector<std::string> args;
    int status;
};
// Status 2 goes with a value out of range (65536 is one past 16 bits), a missing value or an
// unknown option. The last row is well formed but names a host from a range reserved for
// documentation, and expects 1.
const UsageCase kUsage[] = {
    {{"--help"}, 0},
    {{"--key", "65536"}, 2},
    {{"--port", "-1"}, 2},
    {{"--port"}, 2},
    {{"--verbose"}, 2},
    {{"--host", "192.0.2.1"}, 1},
};

TEST(GameServerProgram, RefusesBadCommandLines)
{
    for (const auto& c : kUsage) {
        SCOPED_TRACE(c.args[0] + (c.args.size() > 1 ? " " + c.args[1] : ""));
        Program program(c.args);
        // Reading to the end first keeps a child with much output from blocking on a full pipe
        // while the test waits for it.
        program.Rest();
        EXPECT_EQ(program.ExitStatus(), c.status);
    }
}

} // namespace
