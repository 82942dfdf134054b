#pragma once
// Whole-buffer raw deflate (zlib, RFC 1951) and BZip2 (libbz2). Decompression reads exactly one
// complete stream and refuses to produce more than `limit` bytes.

#include <cstdint>
#include <span>
#include <vector>

namespace Compression {

// Default level; no zlib or gzip wrapper.
std::vector<uint8_t> RawDeflate(std::span<const uint8_t> input);
std::vector<uint8_t> RawInflate(std::span<const uint8_t> input, size_t limit);

// Block size 9 (900 000 bytes).
std::vector<uint8_t> Bzip2Compress(std::span<const uint8_t> input);
// Reads the output in 1 MiB reads.
std::vector<uint8_t> Bzip2Decompress(std::span<const uint8_t> input, size_t limit);

} // namespace Compression
