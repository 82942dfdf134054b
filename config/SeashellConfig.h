#pragma once
// Build configuration of the shell: development values. A release build points
// SEASHELL_CONFIG_DIR at a folder with its own copy of this header.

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

} // namespace BuildConfig
