#include "Zip/ZipReader.h"

#include "Zip/ZipCodePage.h"

#include <minizip/unzip.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace Zip {

namespace {

constexpr uLong kUtf8NameFlag = 1u << 11;
constexpr uLong kEncryptedFlag = 1u;

unzFile Handle(void* unz)
{
    return static_cast<unzFile>(unz);
}

} // namespace

ZipReader::ZipReader(const std::filesystem::path& archive)
    : path_(archive.string())
{
    unz_ = unzOpen64(path_.c_str());
    if (!unz_) throw ZipError("cannot open the archive " + path_ + ": not a zip archive or damaged");
}

ZipReader::~ZipReader()
{
    if (!unz_) return;
    Abandon();
    unzClose(Handle(unz_));
}

bool ZipReader::Next(Entry& entry)
{
    Abandon();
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
    if (unzGetCurrentFileInfo64(Handle(unz_), &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK)
        throw ZipError("damaged entry header in " + path_);
    std::vector<char> name(info.size_filename + 1, '\0');
    if (unzGetCurrentFileInfo64(Handle(unz_), &info, name.data(), uLong(name.size()), nullptr, 0, nullptr, 0)
        != UNZ_OK)
        throw ZipError("damaged entry header in " + path_);
    entry.stored.assign(name.data(), info.size_filename);
    entry.hasNul = std::memchr(entry.stored.data(), '\0', entry.stored.size()) != nullptr;
    entry.utf8Flag = (info.flag & kUtf8NameFlag) != 0;
    entry.encrypted = (info.flag & kEncryptedFlag) != 0;
    entry.directory = !entry.stored.empty() && (entry.stored.back() == '/' || entry.stored.back() == '\\');
    entry.size = info.uncompressed_size;
    entry.name = ZipCodePage::Decode(entry.stored, entry.utf8Flag);
    declared_ = entry.size;
    encrypted_ = entry.encrypted;
    return true;
}

void ZipReader::Open()
{
    Abandon();
    if (encrypted_ && password_.empty()) throw ZipError("an entry of " + path_ + " is encrypted and no password was given");
    const char* password = encrypted_ ? password_.c_str() : nullptr;
    if (unzOpenCurrentFilePassword(Handle(unz_), password) != UNZ_OK)
        throw ZipError("cannot read an entry of " + path_);
    inEntry_ = true;
    read_ = 0;
}

size_t ZipReader::Read(void* buffer, size_t size)
{
    if (!inEntry_) return 0;
    // One byte past the declared size is asked for, so that longer data is seen, not cut off.
    const uint64_t left = declared_ - read_ + 1;
    unsigned ask = unsigned(std::min<uint64_t>({size, left, uint64_t(std::numeric_limits<int>::max())}));
    int got = unzReadCurrentFile(Handle(unz_), buffer, ask);
    if (got < 0) throw ZipError("damaged data or wrong password in " + path_);
    read_ += uint64_t(got);
    if (read_ > declared_) throw ZipError("entry data longer than its declared size in " + path_);
    if (got == 0) CheckEnd();
    return size_t(got);
}

void ZipReader::Abandon()
{
    if (!inEntry_) return;
    inEntry_ = false;
    unzCloseCurrentFile(Handle(unz_));
}

void ZipReader::CheckEnd()
{
    inEntry_ = false;
    int rc = unzCloseCurrentFile(Handle(unz_));
    if (rc == UNZ_CRCERROR) throw ZipError("CRC mismatch, damaged data or wrong password in " + path_);
    if (rc != UNZ_OK) throw ZipError("damaged data in " + path_);
    if (read_ != declared_) throw ZipError("entry data shorter than its declared size in " + path_);
}

void ZipReader::Close()
{
    Abandon();
    void* unz = unz_;
    unz_ = nullptr;
    if (unz) unzClose(Handle(unz));
}

} // namespace Zip
