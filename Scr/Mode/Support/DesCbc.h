#pragma once
// DES in CBC mode with PKCS#7 padding, from OpenSSL's legacy provider loaded into a private
// library context so the process-wide default context keeps its own policy.

#include <cstdint>
#include <span>
#include <vector>

namespace DesCbc {

inline constexpr size_t kKeySize = 8;

// `key` serves as the key and as the initialisation vector; both must be kKeySize bytes.
std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain);
// Throws when the input is not whole blocks or its padding does not check.
std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher);

} // namespace DesCbc
