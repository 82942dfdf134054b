#pragma once
// The script byte scrambler and the writer of the bundle layout with its filler header. The
// shell itself only unscrambles; the writing sides serve the packing tool.

#include "Engine/Array.h"

#include <cstdint>
#include <string>

class EncryptUtil {
public:
    // In place: each byte b becomes (b + k) mod 256, or (b - k) mod 256, with k = passworld mod R.
    // A negative key fails before any byte changes; an empty array is left as it is.
    static void Encrypt(const Engine::ByteArray& sourt, int32_t passworld);
    static void Decrypt(const Engine::ByteArray& sourt, int32_t passworld);

    // A new array: the filler header for the file name of `path`, then a copy of `sourt`.
    static Engine::ByteArray EncryptAB(const std::string& path, const Engine::ByteArray& sourt, int32_t passworld);

    // Length of the filler header in front of the bundle stored at `path`: the byte sum of the
    // MD5 text of its file name, modulo `passworld` (the header modulus). Readers skip this many bytes.
    static int32_t BundleHeaderLength(const std::string& path, int32_t passworld);
};
