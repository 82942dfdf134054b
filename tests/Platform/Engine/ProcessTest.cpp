#include "Engine/System/Diagnostics/Process.h"

#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

using System::Diagnostics::Process;
using System::Diagnostics::ProcessStartInfo;
using System::Diagnostics::SplitCommandLine;

struct SplitCase {
    const char* line;
    std::vector<std::string> args;
};
const SplitCase kSplits[] = {
    {"", {}},
    {"   ", {}},
    {"a b\tc", {"a", "b", "c"}},
    {"  a   b  ", {"a", "b"}},
    {R"("a b" c)", {"a b", "c"}},
    {R"(a"b c"d)", {"ab cd"}},
    {R"("")", {""}},
    {R"(a\b c\\d)", {R"(a\b)", R"(c\\d)"}},
    {R"(a\"b)", {R"(a"b)"}},
    {R"(a\\"b c")", {R"(a\b c)"}},
    {R"(a\\\"b)", {R"(a\"b)"}},
    {R"("a""b")", {R"(a"b)"}},
    {R"("C:\Program Files\x\" y)", {R"(C:\Program Files\x" y)"}},
    {R"(-o "out dir\\" -v)", {"-o", R"(out dir\)", "-v"}},
};

TEST(SplitCommandLine, FollowsTheDesktopRules)
{
    for (const auto& c : kSplits) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(SplitCommandLine(c.line), c.args);
    }
}

TEST(ProcessLauncher, StartsWithAnArgumentVectorInTheWorkingFolderAndWaits)
{
    TempDir dir;
    // No shell is between: the quote and the semicolon reach the program as they are.
    ProcessStartInfo info {"sh", {"-c", "printf '%s' \"$1\" > out.txt", "sh", "it's; fine"}, dir.Path().string()};
    Process::launcher().Start(info, true);
    EXPECT_EQ(ReadFile(dir.Path() / "out.txt"), "it's; fine");
}

TEST(ProcessLauncher, ARelativeProgramPathIsFoundFromTheCurrentFolder)
{
    TempDir dir;
    WriteFile(dir.Path() / "tools" / "run.sh", "#!/bin/sh\npwd > here.txt\n");
    std::filesystem::permissions(dir.Path() / "tools" / "run.sh", std::filesystem::perms::owner_all);
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(dir.Path());
    ProcessStartInfo info {"tools/run.sh", {}, "tools"};
    Process::launcher().Start(info, true);
    std::filesystem::current_path(before);
    EXPECT_EQ(ReadFile(dir.Path() / "tools" / "here.txt"),
        (std::filesystem::canonical(dir.Path()) / "tools").string() + "\n");
}

TEST(ProcessLauncher, AProgramThatCannotStartIsASystemError)
{
    ProcessStartInfo info {"/no/such/program", {}, {}};
    EXPECT_THROW(Process::launcher().Start(info, true), std::system_error);
}

TEST(ProcessLauncher, CountsThisProcessAmongItsNamesakes)
{
    EXPECT_GE(Process::launcher().CountProcessesNamedAsCurrent(), 1);
}

} // namespace
