#pragma once
// The shell's utility library for the scripts and the start-up code, a component on the
// persistent object: MD5 digest texts, UTF-8 conversions, deflate and BZip2 compression, the
// DES string cipher and a text rotation.

#include "Engine/Array.h"
#include "Engine/MonoBehaviour.h"

#include <cstdint>
#include <optional>
#include <string>

class GameUtil : public Engine::MonoBehaviour {
public:
    // 32 lower-case hexadecimal digits of the MD5 of the text's UTF-8 bytes.
    static std::string MD5(const std::optional<std::string>& source);
    static std::string MD5Bytes(const Engine::ByteArray& data, int32_t offset = 0);
    static std::string MD5File(const std::string& filePath);
    // Byte sum of the text modulo `key` (truncating); a key of 0 gives the sum itself.
    static int32_t MD5ToInt(const std::optional<std::string>& md5, int32_t key);

    static Engine::ByteArray StringToBytes(const std::optional<std::string>& str);
    static std::string BytesToString(const Engine::ByteArray& bytes);

    // Raw deflate carried as Base64 text.
    static std::string Compress(const std::optional<std::string>& content);
    static std::string Decompress(const std::optional<std::string>& compressed);
    static Engine::ByteArray CompressBytes(const Engine::ByteArray& data);
    static Engine::ByteArray DecompressBytes(const Engine::ByteArray& data);

    // DES-CBC over the text's UTF-16LE bytes, keyed by encryptKey, carried as Base64 text.
    static std::string EncryptString(const std::optional<std::string>& str);
    static std::string DecryptString(const std::optional<std::string>& str);

    // Rotate ASCII digits and letters forward (Encode) or back (Decode) by a fixed shift.
    static std::string Encode(const std::optional<std::string>& text);
    static std::string Decode(const std::optional<std::string>& text);

    // Key text of the string cipher; starts as the compiled default of the encryptKey setting.
    // Start-up assigns the loaded setting before the first cipher call.
    static std::string encryptKey;
};
