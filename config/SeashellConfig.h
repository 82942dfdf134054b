#pragma once
// Build configuration of the shell: development values. A release build points
// SEASHELL_CONFIG_DIR at a folder with its own copy of this header.

#include <array>
#include <cstdint>

namespace BuildConfig {

// Shift of GameUtil.Encode/Decode over ASCII digits and letters (1 to 9); every producer and
// reader of encoded texts must use the same value.
inline constexpr int32_t kEncodeShift = 5;

// Script scrambler: each byte is stored as (b + K mod R) mod 256. K is below R; R is 1 to 256.
inline constexpr int32_t kScrambleKeyModulus = 256;
inline constexpr int32_t kScriptScrambleKey = 113;

// Bundle filler header: its length is the digest-text byte sum of the file name modulo M
// (three digits); filler byte i is (i * digit code) mod F (F is 1 to 256).
inline constexpr int32_t kBundleHeaderModulus = 397;
inline constexpr int32_t kBundleFillerModulus = 251;

// Game-server connection: frame n of a direction masks its first three 16-bit words with the
// session key XOR entry (n mod 64). The game server holds the same table.
// clang-format off
inline constexpr std::array<uint16_t, 64> kSocketMaskTable = {
    0xA0A7, 0x0ACF, 0xE31E, 0xCF85, 0x8058, 0x8396, 0x2A68, 0x8DA8,
    0x037C, 0x3F47, 0x6BD4, 0x7DC6, 0x7F37, 0x165A, 0x66F2, 0xFF7B,
    0x7B8E, 0x4601, 0x19A9, 0x7C5D, 0x9B9D, 0xCB3B, 0xCF9D, 0x1146,
    0xA9B7, 0x8C26, 0x8D0D, 0x98C8, 0x79B5, 0x563F, 0xB1A4, 0x78B1,
    0x58A2, 0xD818, 0x2310, 0xF2DF, 0x2C83, 0x8B02, 0x5766, 0xAC97,
    0x079D, 0xE355, 0x5F6A, 0x3DA5, 0xC411, 0x3BCF, 0xA53C, 0x1F65,
    0x19A2, 0xB168, 0x4D54, 0x7695, 0xD771, 0xCAD9, 0xFFE6, 0x2B5B,
    0xE01F, 0x50BD, 0x406D, 0x96FC, 0x478C, 0x970F, 0x50FF, 0x92FE,
};
// clang-format on

// Public host name whose first DNS answer tells the socket which address family the network
// prefers. The lookup is bounded in time; when it fails the socket takes IPv4.
inline constexpr const char* kAddressProbeHost = "www.example.com";

} // namespace BuildConfig
