#pragma once
// Sequential reading of a zip archive, opened read-only: the entries in archive order with their
// attributes, and the data of the current entry, decrypted with the password when it is
// encrypted. A damaged archive, a wrong password, data longer than the entry's declared size and
// a failed CRC all throw ZipError.

#include "Zip/ZipError.h"

#include <cstdint>
#include <filesystem>
#include <string>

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
    void CheckEnd();
    void Abandon();

    void* unz_ = nullptr;
    bool started_ = false;
    bool inEntry_ = false;
    uint64_t declared_ = 0;
    bool encrypted_ = false;
    uint64_t read_ = 0;
    std::string password_;
    std::string path_;
};

} // namespace Zip
