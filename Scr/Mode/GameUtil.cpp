#include "Scr/Mode/GameUtil.h"

#include "BuildSetting.h"
#include "SeashellConfig.h"
#include "Scr/Mode/Support/ArgumentError.h"
#include "Scr/Mode/Support/Base64.h"
#include "Scr/Mode/Support/Compression.h"
#include "Scr/Mode/Support/DesCbc.h"
#include "Scr/Mode/Support/Md5.h"
#include "Scr/Mode/Support/TextEncoding.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <span>
#include <system_error>
#include <vector>

std::string GameUtil::encryptKey = BuildSetting::Settings {}.encryptKey;

namespace {

static_assert(BuildConfig::kEncodeShift >= 1 && BuildConfig::kEncodeShift <= 9, "the Encode shift is 1 to 9");

constexpr const char* kArgumentIsNone = "argument is none";
constexpr const char* kContentEmpty = "内容不能为空";
constexpr const char* kOffsetOutside = "offset is outside the data";
constexpr const char* kMd5FileFail = "md5file() fail, error:";
constexpr size_t kFileReadSize = 64 * 1024;

const std::string& NotEmpty(const std::optional<std::string>& value, const char* paramName)
{
    if (!value || value->empty()) throw ArgumentError(kContentEmpty, paramName);
    return *value;
}

using TextEncoding::AsBytes;
using TextEncoding::AsText;

size_t DecompressLimit()
{
    return size_t(std::max<int32_t>(0, BuildSetting::settings.decompressLimit));
}

std::string ErrnoMessage(const std::string& path, int error)
{
    return "could not read file '" + path + "': " + std::generic_category().message(error);
}

struct OpenFile {
    int fd;
    ~OpenFile()
    {
        if (fd >= 0) ::close(fd);
    }
};

std::string HashFile(const std::string& path)
{
    // Read-only, no lock: other readers may hold the file open at the same time.
    const OpenFile file {::open(path.c_str(), O_RDONLY | O_CLOEXEC)};
    if (file.fd < 0) throw std::runtime_error(ErrnoMessage(path, errno));
    Md5 md5;
    std::vector<uint8_t> buffer(kFileReadSize);
    for (;;) {
        const ssize_t got = ::read(file.fd, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) throw std::runtime_error(ErrnoMessage(path, errno));
        if (got == 0) break;
        md5.Update({buffer.data(), size_t(got)});
    }
    return md5.HexDigest();
}

char RotateIn(char c, char first, int count, int shift)
{
    return char(first + (c - first + shift + count) % count);
}

// Only ASCII bytes change, and in UTF-8 they are exactly the ASCII UTF-16 units, so rotating
// bytes is rotating units.
std::string Rotate(const std::string& text, int shift)
{
    std::string out = TextEncoding::ValidUtf8(text);
    for (char& c : out) {
        if (c >= '0' && c <= '9')
            c = RotateIn(c, '0', 10, shift);
        else if (c >= 'A' && c <= 'Z')
            c = RotateIn(c, 'A', 26, shift);
        else if (c >= 'a' && c <= 'z')
            c = RotateIn(c, 'a', 26, shift);
    }
    return out;
}

std::vector<uint8_t> CipherKey()
{
    return TextEncoding::ToUtf16LE(GameUtil::encryptKey);
}

} // namespace

std::string GameUtil::MD5(const std::optional<std::string>& source)
{
    return Md5::Of(AsBytes(Given(source, "source", kArgumentIsNone)));
}

std::string GameUtil::MD5Bytes(const Engine::ByteArray& data, int32_t offset)
{
    const auto& bytes = Given(data, "data", kArgumentIsNone);
    if (offset < 0 || size_t(offset) > bytes.size()) throw ArgumentError(kOffsetOutside, "offset");
    return Md5::Of(std::span(bytes).subspan(size_t(offset)));
}

std::string GameUtil::MD5File(const std::string& filePath)
{
    try {
        return HashFile(filePath);
    } catch (const std::exception& e) {
        throw std::runtime_error(kMd5FileFail + std::string(e.what()));
    }
}

int32_t GameUtil::MD5ToInt(const std::optional<std::string>& md5, int32_t key)
{
    int64_t sum = 0;
    for (unsigned char c : Given(md5, "md5", kArgumentIsNone))
        sum += c;
    if (key == 0) return int32_t(uint32_t(uint64_t(sum)));
    return int32_t(sum % key);
}

Engine::ByteArray GameUtil::StringToBytes(const std::optional<std::string>& str)
{
    return Engine::BytesOf(Given(str, "str", kArgumentIsNone));
}

std::string GameUtil::BytesToString(const Engine::ByteArray& bytes)
{
    return TextEncoding::ValidUtf8(AsText(Given(bytes, "bytes", kArgumentIsNone)));
}

std::string GameUtil::Compress(const std::optional<std::string>& content)
{
    return Base64::Encode(Compression::RawDeflate(AsBytes(NotEmpty(content, "content"))));
}

std::string GameUtil::Decompress(const std::optional<std::string>& compressed)
{
    const std::vector<uint8_t> deflated = Base64::Decode(NotEmpty(compressed, "compressed"));
    return TextEncoding::ValidUtf8(AsText(Compression::RawInflate(deflated, DecompressLimit())));
}

Engine::ByteArray GameUtil::CompressBytes(const Engine::ByteArray& data)
{
    return std::make_shared<std::vector<uint8_t>>(Compression::Bzip2Compress(Given(data, "data", kArgumentIsNone)));
}

Engine::ByteArray GameUtil::DecompressBytes(const Engine::ByteArray& data)
{
    return std::make_shared<std::vector<uint8_t>>(
        Compression::Bzip2Decompress(Given(data, "data", kArgumentIsNone), DecompressLimit()));
}

std::string GameUtil::EncryptString(const std::optional<std::string>& str)
{
    const std::vector<uint8_t> plain = TextEncoding::ToUtf16LE(Given(str, "str", kArgumentIsNone));
    return Base64::Encode(DesCbc::Encrypt(CipherKey(), plain));
}

std::string GameUtil::DecryptString(const std::optional<std::string>& str)
{
    const std::vector<uint8_t> cipher = Base64::Decode(Given(str, "str", kArgumentIsNone));
    return TextEncoding::FromUtf16LE(DesCbc::Decrypt(CipherKey(), cipher));
}

std::string GameUtil::Encode(const std::optional<std::string>& text)
{
    return Rotate(Given(text, "text", kArgumentIsNone), BuildConfig::kEncodeShift);
}

std::string GameUtil::Decode(const std::optional<std::string>& text)
{
    return Rotate(Given(text, "text", kArgumentIsNone), -BuildConfig::kEncodeShift);
}
