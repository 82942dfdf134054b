/*
 * Builds inputs in memory for tests. The random helpers take the generator by reference and
 * advance it, so the same seed and the same order of calls give the same data within one build.
 */
#pragma once
// Test inputs: bytes written as hexadecimal, repeated texts, and seeded random bytes and UTF-8 texts.

#include "Engine/Array.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Each pair of digits becomes one byte: "0aff" gives 10 and 255, and an empty string gives an
// empty array.
inline Engine::ByteArray Hex(std::string_view hex)
{
    if (hex.size() % 2 != 0) throw std::invalid_argument("odd hex length");
    auto bytes = Engine::NewArray<uint8_t>(0);
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes->push_back(uint8_t(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

inline std::string TextOf(const Engine::ByteArray& bytes)
{
    return {bytes->begin(), bytes->end()};
}

// A count of zero or less gives an empty string.
inline std::string Repeat(std::string_view unit, int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out.append(unit);
    return out;
}

inline Engine::ByteArray RandomBytes(std::mt19937& rng, size_t size)
{
    auto bytes = Engine::NewArray<uint8_t>(size);
    std::uniform_int_distribution<int> byte(0, 255);
    for (auto& b : *bytes)
        b = uint8_t(byte(rng));
    return bytes;
}

// Well-formed UTF-8 drawn from every encoded length, NUL and supplementary characters included.
inline std::string RandomUtf8(std::mt19937& rng, size_t characters)
{
    // The gap between 0xD7FF and 0xE000 leaves out the surrogates, which UTF-8 may not encode.
    // Ranges are picked with equal chance, so about one character in six is NUL.
    const std::pair<UChar32, UChar32> ranges[] = {
        {0, 0}, {1, 0x7F}, {0x80, 0x7FF}, {0x800, 0xD7FF}, {0xE000, 0xFFFF}, {0x10000, 0x10FFFF}};
    std::uniform_int_distribution<size_t> pick(0, std::size(ranges) - 1);
    std::string text;
    for (size_t i = 0; i < characters; ++i) {
        const auto [low, high] = ranges[pick(rng)];
        const UChar32 c = std::uniform_int_distribution<UChar32>(low, high)(rng);
        // Four bytes is the longest UTF-8 sequence; the macro writes without a bounds check and
        // moves length forward.
        uint8_t buffer[4];
        int32_t length = 0;
        U8_APPEND_UNSAFE(buffer, length, c);
        text.append(reinterpret_cast<const char*>(buffer), size_t(length));
    }
    return text;
}
