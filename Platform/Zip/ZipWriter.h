#pragma once
// Sequential writing of a zip archive: deflated entries, each with its name, the UTF-8 name flag,
// a modification time and its size known before its data; classic encryption for entries started
// with a password set. Data is deflated and encrypted here and goes to the file as it is
// written; minizip writes the headers. Failures throw ZipError.

#include "Zip/ZipCipher.h"
#include "Zip/ZipError.h"

#include <zlib.h>

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zip {

class ZipWriter {
public:
    // Creates or truncates the archive file.
    explicit ZipWriter(const std::filesystem::path& archive);
    // Abandons an archive that was not closed (its file stays, unfinished).
    ~ZipWriter();
    ZipWriter(const ZipWriter&) = delete;
    ZipWriter& operator=(const ZipWriter&) = delete;

    static bool ValidLevel(int level) { return level >= 0 && level <= 9; }

    struct Entry {
        std::string name; // UTF-8
        std::time_t time;
        uint64_t size;
        // Needed before the data when the entry is encrypted: the classic scheme's check byte.
        uint32_t crc = 0;
    };
    // Level 0-9 and password (empty for none) apply to entries begun after they are set.
    void SetLevel(int level);
    void SetPassword(std::string password) { password_ = std::move(password); }
    bool Encrypting() const { return !password_.empty(); }

    void Begin(const Entry& entry);
    void Write(const void* data, size_t size);
    void End();
    // Writes the central directory and closes the file.
    void Close();

private:
    void Deflate(const void* data, size_t size, int flush);
    void Put(uint8_t* data, size_t size);

    void* zip_ = nullptr;
    z_stream stream_ {};
    bool streamOpen_ = false;
    std::optional<ZipCipher> cipher_;
    std::vector<uint8_t> out_;
    uint64_t written_ = 0;
    uint32_t crc_ = 0;
    uint32_t expectedCrc_ = 0;
    bool inEntry_ = false;
    int level_ = 6;
    std::string password_;
    std::string path_;
};

} // namespace Zip
