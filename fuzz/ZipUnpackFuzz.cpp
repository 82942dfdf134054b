// Unpacks arbitrary bytes as an archive into a folder inside a sandbox, then checks that nothing
// was written anywhere in the sandbox but inside that folder. The first byte picks a password.
#include "Scr/Mode/ZipArchiver.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

const fs::path& Root()
{
    static const fs::path root = [] {
        std::string pattern = (fs::temp_directory_path() / "seashell-zipfuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        return fs::path(pattern);
    }();
    return root;
}

[[noreturn]] void Escaped(const fs::path& path)
{
    std::fprintf(stderr, "written outside the target: %s\n", path.c_str());
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const fs::path sandbox = Root() / "sandbox";
    const fs::path target = sandbox / "deep" / "target";
    const fs::path archive = Root() / "input.zip";
    fs::remove_all(sandbox);
    fs::create_directories(target);
    {
        std::ofstream out(archive, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    const ZipArchiver::Passwd passwd = size > 0 && (data[0] & 1) ? ZipArchiver::Passwd("pw") : std::nullopt;
    try {
        ZipArchiver::Unpack(target.string(), archive.string(), passwd, {});
    } catch (const std::exception&) {
        // A refused archive is fine; what it left behind is checked below.
    }
    std::optional<std::string> failure;
    ZipArchiver::List(archive.string(), passwd, failure);

    for (const auto& item : fs::recursive_directory_iterator(sandbox)) {
        const std::string path = item.path().string();
        const bool onTheWay = path == (sandbox / "deep").string() || path == target.string();
        if (!onTheWay && !path.starts_with(target.string() + "/")) Escaped(item.path());
        if (item.is_symlink()) Escaped(item.path());
    }
    for (const auto& item : fs::directory_iterator(Root()))
        if (item.path() != sandbox && item.path() != archive) Escaped(item.path());
    return 0;
}
