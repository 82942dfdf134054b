#pragma once
// Sequential reading of a zip archive, opened read-only: the entries in archive order with their
// attributes, and the data of the current entry, decrypted with the password when it is
// encrypted (decryption, inflating and the checks are done here; minizip finds the entries and
// their raw data). A damaged archive, a wrong password, data longer than the entry's declared size and
// a failed CRC all throw ZipError.

#include "Zip/ZipCipher.h"
#include "Zip/ZipError.h"

#include <zlib.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace Zip {

class ZipReader {
public:
    explicit ZipReader(const std::filesystem::path& archive);
    ~ZipReader();
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;

    void SetPassword(std::string password) { password_ = std::move(password); }

    struct Entry {
        std::string stored; // the name's bytes as stored
        std::string name; // decoded to UTF-8 (Zip/ZipCodePage.h)
        bool utf8Flag = false;
        bool encrypted = false;
        bool directory = false; // the stored name ends with "/" or "\"
        bool hasNul = false; // the stored name holds a NUL byte
        uint64_t size = 0; // uncompressed, as declared
    };
    // Moves to the next entry (the first on the first call); false after the last.
    bool Next(Entry& entry);

    // Opens the current entry's data, then reads up to `size` bytes of it at a time: 0 at its end,
    // once its length and CRC are checked.
    void Open();
    size_t Read(void* buffer, size_t size);

    void Close();

private:
    size_t ReadRaw(uint8_t* buffer, size_t size);
    void CheckEnd();
    void Abandon();

    struct Current {
        uint16_t method = 0;
        uint32_t crc = 0;
        uint8_t check = 0; // the encryption header's last byte, once decrypted
        bool encrypted = false;
    } current_;
    z_stream stream_ {};
    bool streamOpen_ = false;
    bool streamEnd_ = false;
    std::optional<ZipCipher> cipher_;
    std::vector<uint8_t> in_;
    uint32_t crc_ = 0;

    void* unz_ = nullptr;
    bool started_ = false;
    bool inEntry_ = false;
    uint64_t declared_ = 0;
    uint64_t read_ = 0;
    std::string password_;
    std::string path_;
};

} // namespace Zip
