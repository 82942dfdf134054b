#pragma once
// Helpers for tests on real zip archives: running the zip, unzip and zipinfo commands, building
// archives with entries no archiver of ours would write (raw name bytes, no UTF-8 flag), and
// reading a folder tree back.

#include "Support/TempDir.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <vector>

// Runs a shell command; its exit status, and its standard output in `out` when given.
inline int Shell(const std::string& command, std::string* out = nullptr)
{
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    if (!pipe) throw std::runtime_error("popen failed");
    std::array<char, 4096> chunk;
    std::string text;
    while (size_t got = fread(chunk.data(), 1, chunk.size(), pipe))
        text.append(chunk.data(), got);
    int status = pclose(pipe);
    if (out) *out = text;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline std::string Quote(const std::filesystem::path& path)
{
    std::string quoted = "'";
    for (char c : path.string())
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// An entry as stored: name bytes (a 0x01 byte in it is written as a NUL), data, and whether the
// UTF-8 name flag is set.
struct RawEntry {
    std::string name;
    std::string data;
    bool utf8 = true;
};

inline void WriteRawZip(const std::filesystem::path& path, const std::vector<RawEntry>& entries)
{
    zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
    if (!zip) throw std::runtime_error("cannot create " + path.string());
    for (const auto& e : entries) {
        zip_fileinfo info {};
        info.tmz_date = {0, 0, 12, 1, 0, 2020};
        if (zipOpenNewFileInZip4_64(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, 6, 0,
                -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, 0, e.utf8 ? 1u << 11 : 0u, 0) != ZIP_OK ||
            zipWriteInFileInZip(zip, e.data.data(), unsigned(e.data.size())) != ZIP_OK ||
            zipCloseFileInZip(zip) != ZIP_OK)
            throw std::runtime_error("cannot write an entry");
    }
    zipClose(zip, nullptr);
    // The name stands in both headers; only there does its marker byte become a NUL.
    std::string bytes = ReadFile(path);
    for (const auto& e : entries) {
        if (e.name.find('\x01') == std::string::npos) continue;
        std::string withNul = e.name;
        std::replace(withNul.begin(), withNul.end(), '\x01', '\0');
        for (size_t at = bytes.find(e.name); at != std::string::npos; at = bytes.find(e.name, at + 1))
            bytes.replace(at, e.name.size(), withNul);
    }
    WriteFile(path, bytes);
}

// Bytes that do not compress.
// Script-like text, so deflate has something to find.
inline std::string ScriptText(size_t size, unsigned seed)
{
    static const char* words[] = {"local ", "function ", "end\n", "return ", "self.", "ship", "sea", " = ", "(", ")",
        "if ", "then\n", "nil", "0", "1", "GameUtil", ".MD5", "\t"};
    std::mt19937 rng(seed);
    std::string text;
    while (text.size() < size)
        text += words[rng() % std::size(words)];
    text.resize(size);
    return text;
}

inline std::string RandomBytes(size_t size, unsigned seed = 7)
{
    std::mt19937 gen(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = char(gen());
    return bytes;
}

// Every regular file under `root` by its path relative to it, with its bytes.
inline std::map<std::string, std::string> ReadTree(const std::filesystem::path& root)
{
    std::map<std::string, std::string> files;
    if (!std::filesystem::exists(root)) return files;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root))
        if (item.is_regular_file())
            files[item.path().lexically_relative(root).generic_string()] = ReadFile(item.path());
    return files;
}

// Everything under `root`, folders included, by relative path.
inline std::vector<std::string> ListAll(const std::filesystem::path& root)
{
    std::vector<std::string> names;
    for (const auto& item : std::filesystem::recursive_directory_iterator(root))
        names.push_back(item.path().lexically_relative(root).generic_string());
    std::sort(names.begin(), names.end());
    return names;
}

// The headers of each entry as written: from the central directory, and from the local header it
// points to. Assumes an archive without a comment, as ours are.
struct StoredHeaders {
    uint16_t centralFlags, localFlags, method;
    uint32_t localCrc, localUncompressed;
    std::string name;
};

inline std::vector<StoredHeaders> ReadHeaders(const std::filesystem::path& zip)
{
    const std::string b = ReadFile(zip);
    auto u16 = [&](size_t at) { return uint16_t(uint8_t(b.at(at)) | uint8_t(b.at(at + 1)) << 8); };
    auto u32 = [&](size_t at) { return uint32_t(u16(at)) | uint32_t(u16(at + 2)) << 16; };
    const size_t end = b.size() - 22;
    if (u32(end) != 0x06054b50) throw std::runtime_error("no end record");
    std::vector<StoredHeaders> out;
    size_t at = u32(end + 16);
    for (uint16_t i = 0, n = u16(end + 10); i < n; i++) {
        if (u32(at) != 0x02014b50) throw std::runtime_error("bad central header");
        const size_t local = u32(at + 42);
        if (u32(local) != 0x04034b50) throw std::runtime_error("bad local header");
        out.push_back({u16(at + 8), u16(local + 6), u16(at + 10), u32(local + 14), u32(local + 22),
            b.substr(at + 46, u16(at + 28))});
        at += 46 + u16(at + 28) + u16(at + 30) + u16(at + 32);
    }
    return out;
}
