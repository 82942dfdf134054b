/*
 * Packs, unpacks and lists zip archives in a temporary folder and checks the results both with the
 * library itself and with the zip, unzip and zipinfo commands. One fixture supplies the folder, a
 * list of logged errors and an Unpack helper that turns the completion callback into a return
 * value. A second fixture builds on it for hostile or damaged archives, comparing the surroundings
 * of the target folder before and after each attempt. Failures arrive by four routes, and the
 * tests keep them apart: an exception, a logged error, a callback text or the record of an
 * asynchronous job.
 */
#include "Scr/Mode/ZipUtil.h"

#include "Engine/Application.h"
#include "Engine/Player.h"
#include "Scr/Mode/AsyncArgs.h"
#include "Support/TempDir.h"
#include "Support/WaitFor.h"
#include "Support/ZipTools.h"
#include "Zip/ZipCodePage.h"

#include <gtest/gtest.h>

#include <regex>

namespace fs = std::filesystem;

namespace {

// Shared ground for the zip tests. The log hook is registered in the constructor body, when all
// members exist, so it can append to errors from the first message on.
class ZipUtilTest : public ::testing::Test {
protected:
    ZipUtilTest()
    {
        Engine::Application::AddLogMessageReceived(
            [this](const std::string& message, const std::string&, Engine::LogType type) {
                // Keeping only the Error type lets tests compare the whole list exactly, whatever
                // else is logged.
                if (type == Engine::LogType::Error) errors.push_back(message);
            });
    }

    fs::path P(const std::string& relative) const { return dir.Path() / relative; }

    // A tree with nested folders, UTF-8 names, an empty file and a file over one block.
    std::map<std::string, std::string> MakeTree(const fs::path& root) const
    {
        // The big file has 1048576 + 12345 = 1060921 bytes, a size checked again in the zipinfo
        // test. Random bytes barely compress, so its packed form stays over one block too. The map
        // sorts its keys by bytes, which puts the Chinese name last, as its first UTF-8 byte is
        // above ASCII.
        const std::map<std::string, std::string> files = {
            {"a.txt", "sea and sky\n"},
            {"empty.dat", ""},
            {"nested/deep/big.bin", RandomBytes((1 << 20) + 12345)},
            {"海港/船.txt", std::string(5000, 'w')},
        };
        for (const auto& [name, bytes] : files)
            WriteFile(root / name, bytes);
        return files;
    }

    // The unpack's completion text: null on success.
    std::optional<std::string> Unpack(const fs::path& folder, const fs::path& zip, ZipUtil::Passwd passwd = {})
    {
        // The start value tells a callback that never ran from one that ran with null; without it
        // a silent failure would look like success.
        std::optional<std::string> result = "not called";
        // The callback writes to a local by reference and the result is read right after the call,
        // so this relies on UnpackFile finishing its work before it returns.
        ZipUtil::UnpackFile(folder.string(), zip.string(), {},
            System::Action_string([&](std::optional<std::string> text) { result = text; }), passwd);
        return result;
    }

    // zipinfo's detailed listing with each run of blanks made one.
    std::string ZipInfo(const fs::path& zip) const
    {
        std::string out;
        EXPECT_EQ(Shell("zipinfo -v " + Quote(zip), &out), 0) << out;
        // Only spaces are merged, not line breaks, so searched texts can be written with single
        // blanks but must lie within one line.
        return std::regex_replace(out, std::regex(" +"), " ");
    }

    // The local date as zipinfo prints it ("2027 Jan 1").
    static std::string Today()
    {
        // The day is appended by hand because strftime's %d would pad it to "01". The blank at the
        // end keeps "Jan 1 " from matching "Jan 12".
        std::time_t now = std::time(nullptr);
        std::tm local {};
        localtime_r(&now, &local);
        char text[32];
        std::strftime(text, sizeof text, "%Y %b ", &local);
        return text + std::to_string(local.tm_mday) + " ";
    }

    // The search resumes one character after each hit, so overlapping matches count separately:
    // "aa" is found twice in "aaa".
    static size_t Count(const std::string& text, const std::string& what)
    {
        size_t n = 0;
        for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
            n++;
        return n;
    }

    Engine::Player player; // this thread is the main thread: its log reaches the hooks
    TempDir dir;
    // Error texts in the order they were logged, filled by the hook from the constructor.
    std::vector<std::string> errors;
};

// Checks the writer against an independent reader, so an error made the same way in packing and
// unpacking cannot cancel out.
TEST_F(ZipUtilTest, FolderRoundTripsThroughTheUnzipCommand)
{
    auto files = MakeTree(P("src"));
    bool completed = false;
    // The test does not create the out folder first, so PackDirectory has to. PackFile behaves
    // differently: a missing folder for its archive makes it throw, as
    // MissingSourcesGiveTheirTexts shows.
    ZipUtil::PackDirectory(
        P("src").string(), P("out/tree.zip").string(), {}, System::Action([&] { completed = true; }), 6, std::nullopt);
    EXPECT_TRUE(completed);
    std::string out;
    // A fatal check, since comparing the trees makes no sense once unzip has failed.
    ASSERT_EQ(Shell("unzip -qq " + Quote(P("out/tree.zip")) + " -d " + Quote(P("unzipped")), &out), 0) << out;
    EXPECT_EQ(ReadTree(P("unzipped")), files);

    // Entries are listed by their relative names, sorted.
    auto list = ZipUtil::GetFileList(P("out/tree.zip").string(), {}, std::nullopt);
    ASSERT_TRUE(list);
    EXPECT_EQ(*list, (std::vector<std::string> {"a.txt", "empty.dat", "nested/deep/big.bin", "海港/船.txt"}));
}

// The opposite direction: a foreign writer and the library's reader. With -r the command also
// stores entries for the folders themselves, which the unpack has to accept without error.
TEST_F(ZipUtilTest, ArchivesOfTheZipCommandUnpack)
{
    auto files = MakeTree(P("src"));
    std::string out;
    // Changing into src first makes the stored names relative to it, so they match the keys of
    // files.
    ASSERT_EQ(Shell("cd " + Quote(P("src")) + " && zip -qr " + Quote(P("z.zip")) + " .", &out), 0) << out;
    EXPECT_EQ(Unpack(P("dst"), P("z.zip")), std::nullopt);
    EXPECT_EQ(ReadTree(P("dst")), files);
}

// Files ending in .meta and .manifest are left out of the archive, yet their sizes are part of the
// total that packing reports.
TEST_F(ZipUtilTest, ProgressCountsEveryBlockAndMetaFilesOnlyInTheTotal)
{
    WriteFile(P("src/a.bin"), RandomBytes(3 * (1 << 20) / 2));
    WriteFile(P("src/a.bin.meta"), "12345");
    WriteFile(P("src/x.manifest"), "1234567");
    WriteFile(P("src/zero"), "");
    std::vector<std::pair<int64_t, int64_t>> reports;
    System::Action_long_long progress([&](int64_t cur, int64_t total) { reports.emplace_back(cur, total); });
    ZipUtil::PackDirectory(P("src").string(), P("z.zip").string(), progress, {}, 6, std::nullopt);
    // a.bin has 1572864 bytes and the two skipped files add 5 + 7 = 12, giving 1572876.
    const int64_t total = 3 * (1 << 20) / 2 + 12;
    // One report for the full block of 1048576 bytes and one for the rest. The last report stops
    // 12 short of the total, because the skipped files are never read as blocks. The empty file
    // causes no report.
    EXPECT_EQ(reports, (std::vector<std::pair<int64_t, int64_t>> {{1 << 20, total}, {total - 12, total}}));
    EXPECT_EQ(
        *ZipUtil::GetFileList(P("z.zip").string(), {}, std::nullopt), (std::vector<std::string> {"a.bin", "zero"}));

    // The same progress callback is used again and appends to this vector.
    reports.clear();
    ZipUtil::UnpackFile(P("dst").string(), P("z.zip").string(), progress, {}, std::nullopt);
    // The skipped files are not in the archive, so here the total is 1572864 and the last report
    // reaches it.
    EXPECT_EQ(reports, (std::vector<std::pair<int64_t, int64_t>> {{1 << 20, total - 12}, {total - 12, total - 12}}));
}

// Reads the archive's own metadata instead of its contents, once for each compression level.
TEST_F(ZipUtilTest, EntriesFollowTheFormatRules)
{
    struct Case {
        int level;
        const char* subtype; // zipinfo's name of the deflate level
    };
    // Level 0 reads as "normal", just like -1 and 6, so the sub-type alone does not reveal it.
    const Case kCases[] = {{0, "normal"}, {1, "superfast"}, {-1, "normal"}, {6, "normal"}, {9, "maximum"}};
    MakeTree(P("src"));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.level);
        fs::path zip = P("level" + std::to_string(c.level) + ".zip");
        ZipUtil::PackDirectory(P("src").string(), zip.string(), {}, {}, c.level, std::nullopt);
        const std::string info = ZipInfo(zip);
        // MakeTree writes four files, so a count of four means that every entry has the property,
        // the empty file included.
        EXPECT_EQ(Count(info, "compression method: deflated"), 4u) << info;
        EXPECT_EQ(Count(info, "compression sub-type (deflation): " + std::string(c.subtype)), 4u) << info;
        EXPECT_EQ(Count(info, "file security status: not encrypted"), 4u);
        // Sizes and CRC stand in the local header: no data descriptor follows the data.
        EXPECT_EQ(Count(info, "extended local header: no"), 4u);
        EXPECT_EQ(Count(info, "uncompressed size: 1060921 bytes"), 1u);
        EXPECT_EQ(Count(info, "file last modified on (DOS date/time): " + Today()), 4u) << info;
        for (const auto& h : ReadHeaders(zip)) {
            SCOPED_TRACE(h.name);
            EXPECT_EQ(h.centralFlags & 0x800, 0x800); // the UTF-8 name flag
            EXPECT_EQ(h.localFlags & 0x800, 0x800);
            // Method 8 is deflate. It holds for empty.dat as well, which is not switched to the
            // stored method.
            EXPECT_EQ(h.method, 8);
            // A size of zero is right for empty.dat, so a 1 stands in for it there. Any other
            // entry with zero would have its size missing from the local header.
            EXPECT_NE(h.name == "empty.dat" ? 1u : h.localUncompressed, 0u);
        }
        std::string out;
        // The -t option makes unzip decompress each entry and compare its CRC without writing
        // files.
        EXPECT_EQ(Shell("unzip -tqq " + Quote(zip), &out), 0) << out;
    }
    // The level-0 entries are deflate streams of stored blocks: a little larger than the data.
    EXPECT_GT(fs::file_size(P("level0.zip")), (1u << 20) + 12345);
}

} // namespace

namespace {

// Runs both pack calls with no password, an empty one and a real one. An empty password counts as
// none: the entries stay unencrypted.
TEST_F(ZipUtilTest, APasswordEncryptsEveryEntry)
{
    struct Case {
        const char* name;
        ZipUtil::Passwd passwd;
        bool encrypted;
    };
    const Case kCases[] = {{"none", std::nullopt, false}, {"empty", "", false}, {"set", "s3cret", true}};
    WriteFile(P("one/only.txt"), "single");
    MakeTree(P("many"));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const fs::path single = P(std::string(c.name) + "-file.zip");
        const fs::path folder = P(std::string(c.name) + "-folder.zip");
        ZipUtil::PackFile(P("one/only.txt").string(), single.string(), {}, {}, 6, c.passwd);
        ZipUtil::PackDirectory(P("many").string(), folder.string(), {}, {}, 6, c.passwd);
        // Neither text is contained in the other, since "status: " is followed directly by
        // "encrypted" or by "not", so counting one cannot pick up the other.
        const char* status = c.encrypted ? "file security status: encrypted" : "file security status: not encrypted";
        EXPECT_EQ(Count(ZipInfo(single), status), 1u);
        EXPECT_EQ(Count(ZipInfo(folder), status), 4u);

        // Unencrypted archives need no password, so unzip can be given an empty one and the same
        // command line serves all three cases.
        const std::string pass = c.passwd ? *c.passwd : "";
        std::string out;
        // With -p the contents go to standard output without file names or messages, so the output
        // can be compared with the file's text.
        EXPECT_EQ(Shell("unzip -P " + Quote(pass) + " -p " + Quote(single), &out), 0);
        EXPECT_EQ(out, "single");
        const fs::path dst = P(std::string(c.name) + "-dst");
        ASSERT_EQ(Shell("unzip -qq -P " + Quote(pass) + " " + Quote(folder) + " -d " + Quote(dst), &out), 0) << out;
        EXPECT_EQ(ReadTree(dst), ReadTree(P("many")));

        const fs::path ours = P(std::string(c.name) + "-ours");
        // The reader gets the password exactly as the writer did, so the empty string must also be
        // accepted for an archive without encryption.
        EXPECT_EQ(Unpack(ours, folder, c.passwd), std::nullopt);
        EXPECT_EQ(ReadTree(ours), ReadTree(P("many")));
    }
}

// Having no entries is not an error: packing completes, listing gives an empty list instead of
// null, and unpacking reports success.
TEST_F(ZipUtilTest, AnEmptyFolderPacksToAValidEmptyArchive)
{
    fs::create_directories(P("empty"));
    bool completed = false;
    ZipUtil::PackDirectory(
        P("empty").string(), P("e.zip").string(), {}, System::Action([&] { completed = true; }), 6, std::nullopt);
    EXPECT_TRUE(completed);
    std::string out;
    // The exit status is ignored on purpose, as zipinfo returns a warning status for an empty
    // archive; its text is what counts.
    Shell("zipinfo " + Quote(P("e.zip")), &out);
    EXPECT_NE(out.find("Empty zipfile."), std::string::npos) << out;
    EXPECT_TRUE(ZipUtil::GetFileList(P("e.zip").string(), {}, std::nullopt)->empty());
    EXPECT_EQ(Unpack(P("dst"), P("e.zip")), std::nullopt);
}

TEST_F(ZipUtilTest, TheArchiveBeingWrittenIsLeftOutOfItsFolder)
{
    WriteFile(P("src/a.txt"), "a");
    ZipUtil::PackDirectory(P("src").string(), P("src/self.zip").string(), {}, {}, 6, std::nullopt);
    // The second run is the telling one: self.zip now surely exists before the folder is read, and
    // must still not become an entry of itself.
    ZipUtil::PackDirectory(P("src").string(), P("src/self.zip").string(), {}, {}, 6, std::nullopt);
    EXPECT_EQ(*ZipUtil::GetFileList(P("src/self.zip").string(), {}, std::nullopt), std::vector<std::string> {"a.txt"});
}

// Levels from -1 to 9 are accepted in the tests above; 10 and -2 lie just outside. The bad level
// is noticed after the output file was created, and that file stays behind.
TEST_F(ZipUtilTest, AnInvalidLevelFailsOnceTheArchiveExists)
{
    WriteFile(P("src/a.txt"), "a");
    EXPECT_THROW(
        ZipUtil::PackFile(P("src/a.txt").string(), P("f.zip").string(), {}, {}, 10, std::nullopt), std::runtime_error);
    EXPECT_TRUE(fs::exists(P("f.zip")));
    EXPECT_THROW(
        ZipUtil::PackDirectory(P("src").string(), P("d.zip").string(), {}, {}, -2, std::nullopt), std::runtime_error);
    EXPECT_TRUE(fs::exists(P("d.zip")));
    // Each failure is both logged and thrown, once per call.
    ASSERT_EQ(errors.size(), 2u);
    // Calling rfind with position 0 tests for a prefix, so the wording after "Zip::ZipError: " is
    // left open. The folder variant below names its source with a slash at the end.
    EXPECT_EQ(errors[0].rfind(P("src/a.txt").string() + " PackFile fail!\nZip::ZipError: ", 0), 0u) << errors[0];
    EXPECT_EQ(errors[1].rfind(P("src/").string() + " PackDirectory fail!\nZip::ZipError: ", 0), 0u) << errors[1];
}

// A missing source is not thrown. Packing logs it and skips the completion callback, while
// unpacking and listing hand the text to their callback and log nothing.
TEST_F(ZipUtilTest, MissingSourcesGiveTheirTexts)
{
    bool completed = false;
    System::Action done([&] { completed = true; });
    ZipUtil::PackFile(P("nope.txt").string(), P("a.zip").string(), {}, done, 6, std::nullopt);
    ZipUtil::PackDirectory(P("nodir").string(), P("b.zip").string(), {}, done, 6, std::nullopt);
    EXPECT_FALSE(completed);
    EXPECT_EQ(errors,
        (std::vector<std::string> {
            "file to pack is not found!", "pack failed!\n" + P("nodir/").string() + " is not found!"}));
    const std::string missing = "unpack failed!\n" + P("none.zip").string() + " is not found!";
    EXPECT_EQ(Unpack(P("dst"), P("none.zip")), missing);
    std::optional<std::string> listed;
    // Null is returned only because the archive does not exist. An archive that exists but cannot
    // be read gives a list instead, as AFailedListingReturnsWhatItRead checks.
    EXPECT_EQ(ZipUtil::GetFileList(P("none.zip").string(),
                  System::Action_string([&](std::optional<std::string> t) { listed = t; }), std::nullopt),
        nullptr);
    EXPECT_EQ(listed, missing);
    // Without a callback a missing archive has no effect at all.
    ZipUtil::UnpackFile(P("dst").string(), P("none.zip").string(), {}, {}, std::nullopt);
    // This covers the earlier call with a callback too: neither of them may create the target
    // folder before finding the archive missing.
    EXPECT_FALSE(fs::exists(P("dst")));
    // A missing folder for the archive: PackFile fails without a log line.
    WriteFile(P("src.txt"), "x");
    EXPECT_THROW(
        ZipUtil::PackFile(P("src.txt").string(), P("no/such/a.zip").string(), {}, {}, 6, std::nullopt), std::exception);
    // Still the two lines from the missing sources, so nothing after them was logged.
    EXPECT_EQ(errors.size(), 2u);
}

// A backslash separates folders just like a slash, and a name that ends in either one stands for a
// directory.
TEST_F(ZipUtilTest, BackslashNamesUnpackIntoFoldersAndDirectoryEntriesCreateNothing)
{
    WriteRawZip(P("b.zip"), {{"top\\mid\\leaf.txt", "leaf"}, {"only\\", ""}, {"dir/", ""}, {"dir\\sub\\", ""}});
    EXPECT_EQ(Unpack(P("dst"), P("b.zip")), std::nullopt);
    EXPECT_EQ(ListAll(P("dst")), (std::vector<std::string> {"top", "top/mid", "top/mid/leaf.txt"}));
    EXPECT_EQ(ReadFile(P("dst/top/mid/leaf.txt")), "leaf");
    // Listing gives the name as stored, with its backslashes, although unpacking turns them into
    // folders. Directory entries are left out.
    EXPECT_EQ(
        *ZipUtil::GetFileList(P("b.zip").string(), {}, std::nullopt), std::vector<std::string> {"top\\mid\\leaf.txt"});
}

TEST_F(ZipUtilTest, NamesWithoutTheFlagUseTheDefaultCodePage)
{
    // A hex escape runs on for as long as hex digits follow; the dot ends the last one here.
    const std::string gbk = "\xd6\xd0\xce\xc4.txt"; // "中文.txt" in GBK
    WriteRawZip(P("g.zip"), {{gbk, "gbk", false}, {"标志.txt", "utf8", true}});
    // The default stays in force until it is changed again, so both the unpack and the listing
    // have to run before it is set back. The second unpack below needs UTF-8.
    Zip::ZipCodePage::SetDefault("GBK");
    EXPECT_EQ(Unpack(P("dst"), P("g.zip")), std::nullopt);
    auto list = ZipUtil::GetFileList(P("g.zip").string(), {}, std::nullopt);
    Zip::ZipCodePage::SetDefault("UTF-8");
    EXPECT_EQ(ReadTree(P("dst")), (std::map<std::string, std::string> {{"中文.txt", "gbk"}, {"标志.txt", "utf8"}}));
    EXPECT_EQ(*list, (std::vector<std::string> {"中文.txt", "标志.txt"}));
    // Read as UTF-8, the same bytes are not text: they become U+FFFD, not a crash.
    EXPECT_EQ(Unpack(P("dst2"), P("g.zip")), std::nullopt);
    // None of the four bytes is followed by a valid continuation byte, so each becomes one
    // replacement character.
    EXPECT_TRUE(fs::exists(P("dst2/\uFFFD\uFFFD\uFFFD\uFFFD.txt")));
}

} // namespace

namespace {

// An unpack into sandbox/target that must fail and leave nothing outside the target.
class ZipRefusalTest : public ZipUtilTest {
protected:
    // The callers create the sandbox folder first, so that it can be listed before and after. A
    // callback that never ran also fails here, because Unpack's start text lacks the expected
    // prefix.
    void ExpectRefused(const fs::path& zip, ZipUtil::Passwd passwd = {})
    {
        const auto before = Outside();
        auto result = Unpack(P("sandbox/target"), zip, passwd);
        // The text is dereferenced below, so the helper has to stop here if the unpack succeeded.
        ASSERT_TRUE(result);
        EXPECT_EQ(result->rfind(P("sandbox/target/").string() + " UnpackFile fail!\n", 0), 0u) << *result;
        EXPECT_EQ(Outside(), before);
    }

    // What the sandbox holds besides the target.
    std::vector<std::string> Outside() const
    {
        auto names = ListAll(P("sandbox"));
        // Matching "target/" with its slash keeps a sibling such as "target2" in the list, so a
        // write that merely shares the prefix would be noticed.
        std::erase_if(names, [](const std::string& name) { return name == "target" || name.starts_with("target/"); });
        return names;
    }
};

TEST_F(ZipRefusalTest, NamesThatLeaveTheTargetAreRefused)
{
    // These cover climbing with either separator, rooted paths, drive letters, network shares and
    // a control character. "a/../../evil.txt" enters a, returns to the target and then leaves it,
    // landing in the sandbox. The last three name no file: "..", "." and "a/.." resolve to the
    // target's parent or to the target itself.
    const char* kNames[] = {"../evil.txt", "..\\evil.txt", "a/../../evil.txt", "a/./../../evil.txt", "/tmp/evil.txt",
        "\\evil.txt", "C:/evil.txt", "C:evil.txt", "\\\\host\\share\\evil.txt", "//host/share/evil.txt",
        "a\x01/evil.txt", "..", ".", "a/.."};
    fs::create_directories(P("sandbox"));
    for (const char* name : kNames) {
        SCOPED_TRACE(name);
        WriteRawZip(P("evil.zip"), {{name, "payload"}});
        ExpectRefused(P("evil.zip"));
        // A refused archive must not leave files inside the target either.
        EXPECT_TRUE(ReadTree(P("sandbox/target")).empty());
    }
    // An entry name that only climbs inside the target is fine.
    WriteRawZip(P("ok.zip"), {{"a/b/../c.txt", "in"}});
    // The path a/b/../c.txt comes down to a/c.txt, so the mere presence of ".." is no reason to
    // refuse a name.
    EXPECT_EQ(Unpack(P("sandbox/target"), P("ok.zip")), std::nullopt);
    EXPECT_EQ(ReadTree(P("sandbox/target")), (std::map<std::string, std::string> {{"a/c.txt", "in"}}));
}

TEST_F(ZipRefusalTest, ALinkInsideTheTargetDoesNotRedirectAWrite)
{
    fs::create_directories(P("sandbox/target"));
    fs::create_directories(P("sandbox/elsewhere"));
    // Two kinds of link are prepared: a folder link in the middle of a path, and a file link as
    // its last part. The file link points at nothing yet, so writing through it would create the
    // file in elsewhere.
    fs::create_directory_symlink(P("sandbox/elsewhere"), P("sandbox/target/dir"));
    fs::create_symlink(P("sandbox/elsewhere/file.txt"), P("sandbox/target/file.txt"));
    for (const char* name : {"dir/x.txt", "file.txt"}) {
        SCOPED_TRACE(name);
        WriteRawZip(P("evil.zip"), {{name, "payload"}});
        ExpectRefused(P("evil.zip"));
        // Comparing names outside the target would miss a write if it were already there from the
        // first round, so the linked folder is checked to be empty each time.
        EXPECT_TRUE(fs::is_empty(P("sandbox/elsewhere")));
    }
}

TEST_F(ZipRefusalTest, DamagedArchivesAndWrongPasswordsAreRefused)
{
    fs::create_directories(P("sandbox"));
    WriteFile(P("src/a.txt"), "first");
    WriteFile(P("src/b.bin"), RandomBytes(300000));
    ZipUtil::PackDirectory(P("src").string(), P("good.zip").string(), {}, {}, 6, "pw");
    const std::string good = ReadFile(P("good.zip"));

    // The end record of a zip without a comment takes 22 bytes, so cutting 30 removes it together
    // with the end of the central directory.
    WriteFile(P("cut.zip"), good.substr(0, good.size() - 30));
    ExpectRefused(P("cut.zip"), "pw");
    ExpectRefused(P("good.zip"), "wrong");
    ExpectRefused(P("good.zip"));
    WriteFile(P("junk.zip"), RandomBytes(5000));
    ExpectRefused(P("junk.zip"));

    // Data that is longer than declared, or whose CRC does not match, stops the unpack.
    const std::string plain = std::string(4000, 'p');
    WriteRawZip(P("plain.zip"), {{"p.txt", plain}});
    std::string bytes = ReadFile(P("plain.zip"));
    // Overwrites one 4-byte field in both headers of an archive with a single entry, so that the
    // headers still agree and only the data contradicts them. The data is taken by value, which
    // leaves bytes intact for the next patch.
    auto patch = [&](std::string data, size_t field, uint32_t value) {
        // The local header starts at offset 0 and the central one at its signature. The field
        // offset is given for the local header: the CRC at 14 is at 16 in the central header, the
        // size at 22 is at 24.
        for (size_t at : {size_t(0), data.find("PK\x01\x02")}) {
            const size_t pos = at + field + (at == 0 ? 0 : 2); // central headers carry 2 more bytes
            // Zip fields are little-endian: 1000 is 0x3E8 and is written as E8 03 00 00.
            for (int i = 0; i < 4; i++)
                data[pos + i] = char(value >> (8 * i));
        }
        return data;
    };
    // The entry really holds 4000 bytes but now declares 1000.
    WriteFile(P("short.zip"), patch(bytes, 22, 1000)); // uncompressed size
    ExpectRefused(P("short.zip"));
    WriteFile(P("crc.zip"), patch(bytes, 14, 0xdeadbeef)); // CRC
    ExpectRefused(P("crc.zip"));
}

TEST_F(ZipUtilTest, AFailedListingReturnsWhatItRead)
{
    WriteFile(P("junk.zip"), "not an archive at all, but long enough to be looked at");
    std::optional<std::string> text;
    auto list = ZipUtil::GetFileList(
        P("junk.zip").string(), System::Action_string([&](std::optional<std::string> t) { text = t; }), std::nullopt);
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->empty());
    ASSERT_TRUE(text);
    // The text starts with a blank because the place where an unpack names its target folder is
    // empty for a listing.
    EXPECT_EQ(text->rfind(" UnpackFile fail!\nZip::ZipError: ", 0), 0u) << *text;
}

} // namespace

namespace {

// The names differ just where byte order and folder order disagree: '-' (0x2D), '.' (0x2E), '/'
// (0x2F) and '0' (0x30) follow one another. Sorting by path parts would put the contents of folder
// a before "a-b". Capitals come before small letters.
TEST_F(ZipUtilTest, EntriesAreInTheByteOrderOfTheirNames)
{
    for (const char* name : {"a/b.txt", "a.txt", "a-b", "B.txt", "a/a/z", "a0"})
        WriteFile(P("src") / name, name);
    ZipUtil::PackDirectory(P("src").string(), P("o.zip").string(), {}, {}, 6, std::nullopt);
    EXPECT_EQ(*ZipUtil::GetFileList(P("o.zip").string(), {}, std::nullopt),
        (std::vector<std::string> {"B.txt", "a-b", "a.txt", "a/a/z", "a/b.txt", "a0"}));
}

} // namespace

namespace {

TEST_F(ZipUtilTest, AJobsLogLinesDoNotReachTheMainThreadsHooks)
{
    auto record = ZipUtil::PackFileAsync(P("missing.txt").string(), P("m.zip").string(), 6, std::nullopt);
    // The job runs in the background, so its record is polled; the error must be present before it
    // is compared.
    ASSERT_TRUE(WaitFor([&] { return record->GetError().has_value(); }));
    EXPECT_EQ(record->GetError(), "file to pack is not found!");
    EXPECT_TRUE(errors.empty());
    // The same failure on the main thread is logged to them.
    ZipUtil::PackFile(P("missing.txt").string(), P("m.zip").string(), {}, {}, 6, std::nullopt);
    EXPECT_EQ(errors, std::vector<std::string> {"file to pack is not found!"});
}

} // namespace
