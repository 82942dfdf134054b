/*
 * Walks an archive through minizip and unpacks entry data itself. Next fetches an entry's
 * attributes and keeps its method, CRC and check byte for Open, which prepares the cipher and the
 * inflater. Read then pulls raw bytes through ReadRaw, which decrypts them, inflates them if
 * needed, and has CheckEnd compare length and CRC at the end. Abandon drops a half-read entry, so
 * moving on, reopening or closing is possible at any point.
 */
#include "Zip/ZipReader.h"

#include "Zip/ZipCodePage.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <limits>
#include <vector>

namespace Zip {

namespace {

constexpr uLong kUtf8NameFlag = 1u << 11;
constexpr uLong kEncryptedFlag = 1u;
constexpr uLong kDescriptorFlag = 1u << 3;

unzFile Handle(void* unz)
{
    return static_cast<unzFile>(unz);
}

// An archive with no entries: its end record alone, with no comment.
bool IsEmptyArchive(const std::filesystem::path& archive)
{
    std::ifstream in(archive, std::ios::binary);
    char record[22];
    // The file must be exactly 22 bytes long: a shorter one fails the read, a longer one the peek.
    if (!in.read(record, sizeof record) || in.peek() != EOF) return false;
    const char empty[] = {'P', 'K', 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    return std::memcmp(record, empty, sizeof record) == 0;
}

} // namespace

ZipReader::ZipReader(const std::filesystem::path& archive)
    : path_(archive.string())
{
    unz_ = unzOpen64(path_.c_str());
    // minizip does not find the end record of an archive that is nothing else.
    if (!unz_ && IsEmptyArchive(archive)) return;
    if (!unz_) throw ZipError("cannot open the archive " + path_ + ": not a zip archive or damaged");
}

ZipReader::~ZipReader()
{
    // Ends the inflate state, which belongs to this class and not to minizip.
    Abandon();
    if (!unz_) return;
    unzClose(Handle(unz_));
}

bool ZipReader::Next(Entry& entry)
{
    Abandon();
    // Null for an archive without entries and after Close; both simply have no next entry.
    if (!unz_) return false;
    if (!started_) {
        unz_global_info64 global {};
        if (unzGetGlobalInfo64(Handle(unz_), &global) != UNZ_OK) throw ZipError("damaged archive " + path_);
        if (global.number_entry == 0) return false;
    }
    int rc = started_ ? unzGoToNextFile(Handle(unz_)) : unzGoToFirstFile(Handle(unz_));
    started_ = true;
    if (rc == UNZ_END_OF_LIST_OF_FILE) return false;
    if (rc != UNZ_OK) throw ZipError("damaged archive " + path_);

    unz_file_info64 info {};
    // The first call gives the name's length, the second fills a buffer of that size plus one for
    // the terminating NUL.
    if (unzGetCurrentFileInfo64(Handle(unz_), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw ZipError("damaged entry header in " + path_);
    std::vector<char> name(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(Handle(unz_), &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0) != UNZ_OK)
        throw ZipError("damaged entry header in " + path_);
    // Assigned by length and not as a C string, so a NUL inside the name survives for the test
    // below.
    entry.stored.assign(name.data(), info.size_filename);
    entry.hasNul = std::memchr(entry.stored.data(), '\0', entry.stored.size()) != nullptr;
    entry.utf8Flag = (info.flag & kUtf8NameFlag) != 0;
    entry.encrypted = (info.flag & kEncryptedFlag) != 0;
    entry.directory = !entry.stored.empty() && (entry.stored.back() == '/' || entry.stored.back() == '\\');
    entry.size = info.uncompressed_size;
    entry.name = ZipCodePage::Decode(entry.stored, entry.utf8Flag);
    declared_ = entry.size;
    current_.method = uint16_t(info.compression_method);
    current_.crc = uint32_t(info.crc);
    current_.encrypted = entry.encrypted;
    // With a data descriptor the check byte comes from the time, else from the CRC.
    current_.check = (info.flag & kDescriptorFlag) ? uint8_t(info.dosDate >> 8) : uint8_t(info.crc >> 24);
    return true;
}

void ZipReader::Open()
{
    // Makes a repeated Open start the same entry again from its first byte.
    Abandon();
    if (current_.method != Z_DEFLATED && current_.method != 0)
        throw ZipError("unsupported compression method " + std::to_string(current_.method) + " in " + path_);
    if (current_.encrypted && password_.empty())
        throw ZipError("an entry of " + path_ + " is encrypted and no password was given");
    int method = 0;
    int level = 0;
    // The 1 asks for raw mode and no password is passed, so minizip hands out the bytes as stored,
    // still encrypted and deflated.
    if (unzOpenCurrentFile3(Handle(unz_), &method, &level, 1, nullptr) != UNZ_OK)
        throw ZipError("cannot read an entry of " + path_);
    // Set before the steps below that can throw, so that after a wrong password Abandon still
    // closes the entry.
    inEntry_ = true;
    read_ = 0;
    crc_ = uint32_t(crc32(0, nullptr, 0));
    streamEnd_ = false;
    cipher_.reset();
    if (current_.encrypted) {
        cipher_.emplace(password_);
        uint8_t header[ZipCipher::kHeaderSize];
        if (unzReadCurrentFile(Handle(unz_), header, sizeof header) != int(sizeof header))
            throw ZipError("damaged data in " + path_);
        cipher_->Decrypt(header, sizeof header);
        // One byte is compared, so about 1 in 256 wrong passwords gets past this point; those
        // normally surface later, as inflate errors or a CRC mismatch.
        if (header[sizeof header - 1] != current_.check) throw ZipError("wrong password for " + path_);
    }
    if (current_.method == Z_DEFLATED) {
        stream_ = {};
        // Negative window bits mean raw deflate data, without zlib's own header and trailer. The
        // flag below is set only on success, so inflateEnd runs only on an initialised stream.
        if (inflateInit2(&stream_, -MAX_WBITS) != Z_OK) throw ZipError("cannot start inflating");
        streamOpen_ = true;
        in_.resize(1 << 16);
    }
}

size_t ZipReader::ReadRaw(uint8_t* buffer, size_t size)
{
    // The cap keeps the count within the int that minizip returns; a larger request just gets
    // fewer bytes.
    int got = unzReadCurrentFile(Handle(unz_), buffer, unsigned(std::min<size_t>(size, 1 << 30)));
    if (got < 0) throw ZipError("damaged data in " + path_);
    if (cipher_) cipher_->Decrypt(buffer, size_t(got));
    return size_t(got);
}

size_t ZipReader::Read(void* buffer, size_t size)
{
    // After the end has been checked inEntry_ is false, so further reads keep returning 0. A
    // zero-sized request returns before CheckEnd and says nothing about the end of the data.
    if (!inEntry_ || size == 0) return 0;
    uint8_t* out = static_cast<uint8_t*>(buffer);
    size_t got = 0;
    if (!streamOpen_) {
        got = ReadRaw(out, size);
    } else {
        stream_.next_out = out;
        stream_.avail_out = uInt(std::min<size_t>(size, 1 << 30));
        // inflate can take input without giving output, so the loop goes on until the buffer is
        // full or the stream ends. A count of 0 below therefore means the end.
        while (stream_.avail_out > 0 && !streamEnd_) {
            if (stream_.avail_in == 0) {
                stream_.avail_in = uInt(ReadRaw(in_.data(), in_.size()));
                stream_.next_in = in_.data();
                if (stream_.avail_in == 0) throw ZipError("truncated data in " + path_);
            }
            int rc = inflate(&stream_, Z_NO_FLUSH);
            if (rc == Z_STREAM_END)
                streamEnd_ = true;
            else if (rc != Z_OK)
                throw ZipError("damaged data or wrong password in " + path_);
        }
        got = size_t(stream_.next_out - out);
    }
    read_ += got;
    // Tested on every read, so unpacking stops within one buffer of the declared size: with 100
    // bytes declared and reads of 64, the second read reaches 128 and throws.
    if (read_ > declared_) throw ZipError("entry data longer than its declared size in " + path_);
    crc_ = uint32_t(crc32(crc_, out, uInt(got)));
    // Length and CRC are compared only here, so a caller that stops before getting 0 has not had
    // the data verified.
    if (got == 0) CheckEnd();
    return got;
}

void ZipReader::Abandon()
{
    // Each flag is cleared along with its resource, which makes repeated calls harmless. A stored
    // entry has no inflate stream, hence two flags.
    if (streamOpen_) inflateEnd(&stream_);
    streamOpen_ = false;
    if (!inEntry_) return;
    inEntry_ = false;
    unzCloseCurrentFile(Handle(unz_));
}

void ZipReader::CheckEnd()
{
    // Closes the entry first, so it is released even when a check throws; the counters compared
    // below are left untouched.
    Abandon();
    if (read_ != declared_) throw ZipError("entry data shorter than its declared size in " + path_);
    if (crc_ != current_.crc) throw ZipError("CRC mismatch in " + path_);
}

void ZipReader::Close()
{
    Abandon();
    void* unz = unz_;
    // Cleared before closing, so the destructor or a second Close does not close the handle again.
    unz_ = nullptr;
    if (unz) unzClose(Handle(unz));
}

} // namespace Zip
