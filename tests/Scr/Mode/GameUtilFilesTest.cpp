#include "Scr/Mode/GameUtil.h"

#include "Engine/Application.h"
#include "Engine/System/IO/DriveInfo.h"
#include "Platform/Engine/EngineTest.h"
#include "Support/Errors.h"
#include "Support/TempDir.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct CreateCase {
    const char* path; // relative to the test's folder
    std::vector<const char*> folders; // what exists afterwards
    const char* absent; // what must not exist, or null
};
const CreateCase kCreate[] = {
    {"a/b/c.txt", {"a", "a/b"}, "a/b/c.txt"},
    {"a/b/", {"a", "a/b"}, nullptr},
    {"x\\y.txt", {"x"}, "x/y.txt"},
    {"plain.txt", {}, "plain.txt"},
};

TEST(GameUtilFiles, CreateDirectoryMakesTheFolderPartOnly)
{
    for (const auto& c : kCreate) {
        SCOPED_TRACE(c.path);
        TempDir dir;
        const std::string root = dir.Path().string() + "/";
        GameUtil::CreateDirectory(root + c.path);
        for (const char* folder : c.folders)
            EXPECT_TRUE(fs::is_directory(root + folder)) << folder;
        if (c.absent) {
            EXPECT_FALSE(fs::exists(root + c.absent));
        }
    }
}

TEST(GameUtilFiles, CreateDirectoryOfAPathWithoutAFolderCreatesNothing)
{
    TempDir dir;
    const fs::path before = fs::current_path();
    fs::current_path(dir.Path());
    GameUtil::CreateDirectory("file.txt");
    GameUtil::CreateDirectory("");
    fs::current_path(before);
    EXPECT_TRUE(fs::is_empty(dir.Path()));
}

TEST(GameUtilFiles, CreateDirectoryRaisesTheFileSystemsError)
{
    TempDir dir;
    WriteFile(dir.Path() / "taken", "x");
    EXPECT_NE(
        ErrorText([&] { GameUtil::CreateDirectory((dir.Path() / "taken" / "sub" / "f.txt").string()); }), kNoError);
}

struct DeleteCase {
    const char* name;
    const char* path; // relative to the test's folder, which holds the file "f" and the folders "d" and "e/g"
    bool fileLeft;
    bool emptyFolderLeft;
};
const DeleteCase kDelete[] = {
    {"an existing file", "f", false, true},
    {"a missing file", "missing", true, true},
    {"an empty folder", "d", true, true},
    {"a folder with contents", "e", true, true},
};

TEST(GameUtilFiles, DeleteFileRemovesFilesOnly)
{
    for (const auto& c : kDelete) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        WriteFile(dir.Path() / "f", "x");
        fs::create_directories(dir.Path() / "d");
        fs::create_directories(dir.Path() / "e" / "g");
        GameUtil::DeleteFile((dir.Path() / c.path).string());
        EXPECT_EQ(fs::exists(dir.Path() / "f"), c.fileLeft);
        EXPECT_EQ(fs::is_directory(dir.Path() / "d"), c.emptyFolderLeft);
        EXPECT_TRUE(fs::is_directory(dir.Path() / "e" / "g"));
    }
}

class GameUtilFreeSpace : public EngineTest {
protected:
    ~GameUtilFreeSpace() override { System::IO::DriveInfo::SetProbe(nullptr); }
};

struct SpaceCase {
    int64_t size;
    uint64_t free;
    bool fits;
};
const SpaceCase kSpace[] = {
    {100, 101, true},
    {100, 100, false},
    {101, 100, false},
    {0, 0, false},
    {100000000, 100000001, true},
    {INT64_MAX, UINT64_MAX, true},
};

TEST_F(GameUtilFreeSpace, FitsOnlyWhenStrictlyLessThanTheFreeSpace)
{
    std::vector<fs::path> asked;
    for (const auto& c : kSpace) {
        SCOPED_TRACE(c.size);
        System::IO::DriveInfo::SetProbe([&](const fs::path& path) {
            asked.push_back(path);
            return c.free;
        });
        EXPECT_EQ(GameUtil::CheckFreeSpace(c.size), c.fits);
    }
    for (const auto& path : asked)
        EXPECT_EQ(path, fs::current_path());
}

TEST_F(GameUtilFreeSpace, AFailureAnswersTrueAndLogsOneInfoLine)
{
    System::IO::DriveInfo::SetProbe([](const fs::path&) -> uint64_t { throw std::runtime_error("drive gone"); });
    EXPECT_TRUE(GameUtil::CheckFreeSpace(1));
    ASSERT_EQ(heard[Engine::LogType::Log].size(), 1u);
    EXPECT_NE(heard[Engine::LogType::Log][0].find("drive gone"), std::string::npos);
    EXPECT_TRUE(heard[Engine::LogType::Error].empty());
}

TEST_F(GameUtilFreeSpace, ThePlatformProbeReadsTheRealFilesystem)
{
    EXPECT_TRUE(GameUtil::CheckFreeSpace(0));
    EXPECT_FALSE(GameUtil::CheckFreeSpace(INT64_MAX));
}

} // namespace
