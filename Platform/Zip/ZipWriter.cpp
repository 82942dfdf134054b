#include "Zip/ZipWriter.h"

#include <minizip/zip.h>
#include <zlib.h>

#include <limits>

namespace Zip {

namespace {

constexpr uLong kUtf8NameFlag = 1u << 11;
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
    if (!zip_) return;
    if (inEntry_) zipCloseFileInZip(Handle(zip_));
    zipClose(Handle(zip_), nullptr);
}

void ZipWriter::SetLevel(int level)
{
    if (!ValidLevel(level)) throw ZipError("invalid compression level " + std::to_string(level));
    level_ = level;
}

void ZipWriter::Begin(const Entry& entry)
{
    if (inEntry_) End();
    std::tm local {};
    localtime_r(&entry.time, &local);
    zip_fileinfo info {};
    info.tmz_date.tm_sec = uInt(local.tm_sec);
    info.tmz_date.tm_min = uInt(local.tm_min);
    info.tmz_date.tm_hour = uInt(local.tm_hour);
    info.tmz_date.tm_mday = uInt(local.tm_mday);
    info.tmz_date.tm_mon = uInt(local.tm_mon);
    info.tmz_date.tm_year = uInt(local.tm_year + 1900);
    // Unix permissions rw-r--r-- of a regular file, so unpackers restore a readable file.
    info.external_fa = uLong(0100644) << 16;
    const bool zip64 = entry.size >= std::numeric_limits<uint32_t>::max();
    const char* password = password_.empty() ? nullptr : password_.c_str();
    int rc = zipOpenNewFileInZip4_64(Handle(zip_), entry.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
        Z_DEFLATED, level_, 0, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY, password, entry.crc, kVersionMadeBy,
        kUtf8NameFlag, zip64 ? 1 : 0);
    if (rc != ZIP_OK) throw ZipError("cannot start the entry " + entry.name);
    inEntry_ = true;
}

void ZipWriter::Write(const void* data, size_t size)
{
    if (!inEntry_) throw ZipError("no entry to write to");
    const char* bytes = static_cast<const char*>(data);
    while (size > 0) {
        unsigned chunk = unsigned(std::min<size_t>(size, std::numeric_limits<int>::max()));
        if (zipWriteInFileInZip(Handle(zip_), bytes, chunk) != ZIP_OK)
            throw ZipError("cannot write to the archive " + path_);
        bytes += chunk;
        size -= chunk;
    }
}

void ZipWriter::End()
{
    if (!inEntry_) return;
    inEntry_ = false;
    if (zipCloseFileInZip(Handle(zip_)) != ZIP_OK) throw ZipError("cannot finish an entry of " + path_);
}

void ZipWriter::Close()
{
    End();
    void* zip = zip_;
    zip_ = nullptr;
    if (zipClose(Handle(zip), nullptr) != ZIP_OK) throw ZipError("cannot finish the archive " + path_);
}

} // namespace Zip
