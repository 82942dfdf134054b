/*
 * Converts between bytes and Base64 text by passing whole groups to OpenSSL in chunks, after
 * Decode has made its own checks on the text.
 */
#include "Scr/Mode/Support/Base64.h"

#include <openssl/evp.h>

#include <algorithm>
#include <stdexcept>

namespace Base64 {

namespace {

constexpr const char* kMalformed = "invalid Base64 text";

// OpenSSL's block coder counts in int; whole groups of this size keep every call well inside it.
constexpr size_t kPlainChunk = 3 * 1024 * 1024;
// A multiple of 4, so a chunk never splits a group and padding can only occur in the last one.
constexpr size_t kTextChunk = kPlainChunk / 3 * 4;

bool InAlphabet(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

} // namespace

std::string Encode(std::span<const uint8_t> bytes)
{
    // The coder also writes a zero after its output: the next chunk overwrites it, and the last
    // one falls on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    size_t written = 0;
    for (size_t at = 0; at < bytes.size(); at += kPlainChunk) {
        const size_t n = std::min(kPlainChunk, bytes.size() - at);
        written +=
            size_t(EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data() + written), bytes.data() + at, int(n)));
    }
    return text;
}

std::vector<uint8_t> Decode(std::string_view text)
{
    if (text.size() % 4 != 0) throw std::runtime_error(kMalformed);
    size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=')
        ++padding;
    // Needed because OpenSSL's decoder skips white space at the ends of its input. Since at most
    // two "=" are counted as padding, "====" fails here as well.
    if (!std::all_of(text.begin(), text.end() - padding, InAlphabet)) throw std::runtime_error(kMalformed);

    // Room for the padding bytes too: "QQ==" decodes to 3 bytes, of which 3 - 2 = 1 is kept.
    std::vector<uint8_t> bytes(text.size() / 4 * 3);
    size_t written = 0;
    for (size_t at = 0; at < text.size(); at += kTextChunk) {
        const size_t n = std::min(kTextChunk, text.size() - at);
        const int got =
            EVP_DecodeBlock(bytes.data() + written, reinterpret_cast<const unsigned char*>(text.data() + at), int(n));
        if (got < 0) throw std::runtime_error(kMalformed);
        written += size_t(got);
    }
    // The block coder counts padding characters as zero bytes.
    bytes.resize(written - padding);
    return bytes;
}

} // namespace Base64
