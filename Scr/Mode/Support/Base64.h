#pragma once
// Base64 (RFC 4648 standard alphabet, "=" padding, no line breaks) on OpenSSL's block coder.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Base64 {

std::string Encode(std::span<const uint8_t> bytes);

// Strict: only the alphabet, a length that is a multiple of 4, and at most two "=" at the end.
// Anything else throws, so a damaged text is never decoded into other bytes.
std::vector<uint8_t> Decode(std::string_view text);

} // namespace Base64
