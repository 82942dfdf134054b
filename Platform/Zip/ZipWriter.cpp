/*
 * Packs entries one after another: Begin, any number of Write calls, End, and finally Close for
 * the archive. Write takes the CRC and length of the plain data, Deflate compresses it into out_,
 * and Put encrypts that buffer and passes it to minizip. minizip works in raw mode, so it learns
 * the plain size and CRC only when the entry is closed.
 */
#include "Zip/ZipWriter.h"

#include <minizip/zip.h>

#include <algorithm>
#include <limits>

namespace Zip {

namespace {

constexpr uLong kUtf8NameFlag = 1u << 11;
constexpr uLong kEncryptedFlag = 1u;
// "Made by" Unix, format version 2.0 (deflate, classic encryption).
constexpr uLong kVersionMadeBy = (3u << 8) | 20u;

zipFile Handle(void* zip)
{
    return static_cast<zipFile>(zip);
}

} // namespace

ZipWriter::ZipWriter(const std::filesystem::path& archive)
    : path_(archive.string())
{
    zip_ = zipOpen64(path_.c_str(), APPEND_STATUS_CREATE);
    if (!zip_) throw ZipError("cannot create the archive " + path_);
}

ZipWriter::~ZipWriter()
{
    // Results are ignored here, so only an explicit Close tells the caller that finishing the
    // archive failed.
    if (streamOpen_) deflateEnd(&stream_);
    if (!zip_) return;
    if (inEntry_) zipCloseFileInZipRaw64(Handle(zip_), written_, crc_);
    zipClose(Handle(zip_), nullptr);
}

void ZipWriter::SetLevel(int level)
{
    // This also refuses -1, zlib's value for its default level.
    if (!ValidLevel(level)) throw ZipError("invalid compression level " + std::to_string(level));
    level_ = level;
}

void ZipWriter::Begin(const Entry& entry)
{
    // An entry left open is finished first, so an error from that one can surface here.
    if (inEntry_) End();
    std::tm local {};
    localtime_r(&entry.time, &local);
    zip_fileinfo info {};
    info.tmz_date.tm_sec = uInt(local.tm_sec);
    info.tmz_date.tm_min = uInt(local.tm_min);
    info.tmz_date.tm_hour = uInt(local.tm_hour);
    info.tmz_date.tm_mday = uInt(local.tm_mday);
    info.tmz_date.tm_mon = uInt(local.tm_mon);
    // tm_year counts from 1900, so 124 becomes 2024. Months count from 0 on both sides and pass
    // unchanged.
    info.tmz_date.tm_year = uInt(local.tm_year + 1900);
    // Unix permissions rw-r--r-- of a regular file, so unpackers restore a readable file.
    info.external_fa = uLong(0100644) << 16;
    // Decided before any data, because the local header is written now. The largest 32-bit value
    // is itself the zip64 marker, so a size of 4294967295 already needs zip64 while 4294967294
    // does not.
    const bool zip64 = entry.size >= std::numeric_limits<uint32_t>::max();
    const uLong flags = kUtf8NameFlag | (Encrypting() ? kEncryptedFlag : 0);
    // Raw: the data arrives deflated (and encrypted) from here, so minizip only frames it.
    int rc = zipOpenNewFileInZip4_64(Handle(zip_), entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
        Z_DEFLATED, level_, 1, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, nullptr, 0, kVersionMadeBy, flags, zip64 ? 1 : 0);
    if (rc != ZIP_OK) throw ZipError("cannot start the entry " + entry.name);
    // Set as soon as minizip has the entry open, so the destructor closes it if a step below
    // throws.
    inEntry_ = true;
    written_ = 0;
    crc_ = uint32_t(crc32(0, nullptr, 0));
    expectedCrc_ = entry.crc;
    if (deflateInit2(&stream_, level_, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        throw ZipError("cannot start compressing " + entry.name);
    streamOpen_ = true;
    out_.resize(1 << 16);
    // Every entry starts from fresh keys; without a password the cipher stays empty and Put writes
    // the data as it is.
    cipher_.reset();
    if (Encrypting()) {
        cipher_.emplace(password_);
        auto header = cipher_->Header(uint8_t(entry.crc >> 24));
        // Written directly, since Header has already encrypted it and Put would do so again. It is
        // not part of written_ or crc_, which cover plain data.
        if (zipWriteInFileInZip(Handle(zip_), header.data(), unsigned(header.size())) != ZIP_OK)
            throw ZipError("cannot write to the archive " + path_);
    }
}

void ZipWriter::Put(uint8_t* data, size_t size)
{
    if (size == 0) return;
    // Encrypts in place, which is fine because data is the out_ scratch buffer and not the
    // caller's memory.
    if (cipher_) cipher_->Encrypt(data, size);
    if (zipWriteInFileInZip(Handle(zip_), data, unsigned(size)) != ZIP_OK)
        throw ZipError("cannot write to the archive " + path_);
}

void ZipWriter::Deflate(const void* data, size_t size, int flush)
{
    stream_.next_in = static_cast<Bytef*>(const_cast<void*>(data));
    stream_.avail_in = uInt(size);
    int rc;
    // A completely filled buffer may mean that more output is waiting, so deflate is called again
    // until it leaves room, and when finishing until it reports the stream's end.
    do {
        stream_.next_out = out_.data();
        stream_.avail_out = uInt(out_.size());
        rc = deflate(&stream_, flush);
        // Z_BUF_ERROR is let through: it only means there was nothing left to do, as when the last
        // pass filled the buffer exactly.
        if (rc == Z_STREAM_ERROR) throw ZipError("compression failed");
        Put(out_.data(), out_.size() - stream_.avail_out);
    } while (stream_.avail_out == 0 || (flush == Z_FINISH && rc != Z_STREAM_END));
}

void ZipWriter::Write(const void* data, size_t size)
{
    if (!inEntry_) throw ZipError("no entry to write to");
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        // zlib counts in uInt. Where that is 32 bits, 5000000000 bytes go as 4294967295 and then
        // 705032705.
        const size_t chunk = std::min<size_t>(size, std::numeric_limits<uInt>::max());
        crc_ = uint32_t(crc32(crc_, reinterpret_cast<const Bytef*>(bytes), uInt(chunk)));
        Deflate(bytes, chunk, Z_NO_FLUSH);
        written_ += chunk;
        bytes += chunk;
        size -= chunk;
    }
}

void ZipWriter::End()
{
    if (!inEntry_) return;
    Deflate(nullptr, 0, Z_FINISH);
    deflateEnd(&stream_);
    streamOpen_ = false;
    inEntry_ = false;
    // The encryption header already carries the top byte of the CRC given to Begin, so other data
    // could make the right password look wrong. Plain entries need no such match.
    if (cipher_ && crc_ != expectedCrc_) throw ZipError("the data changed while it was packed");
    if (zipCloseFileInZipRaw64(Handle(zip_), written_, crc_) != ZIP_OK)
        throw ZipError("cannot finish an entry of " + path_);
}

void ZipWriter::Close()
{
    // If this throws, zip_ is still set and the destructor closes the file.
    End();
    void* zip = zip_;
    zip_ = nullptr;
    if (zipClose(Handle(zip), nullptr) != ZIP_OK) throw ZipError("cannot finish the archive " + path_);
}

} // namespace Zip
