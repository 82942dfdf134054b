/*
 * Compresses and decompresses whole buffers by driving zlib or libbz2 in a loop that feeds input
 * in pieces and gathers the output. Both compressors and RawInflate share Pump, each with a lambda
 * that makes the library call and judges its result; Bzip2Decompress runs its own loop over a
 * fixed read buffer. A small owner object holds the library's stream state, so an exception thrown
 * in the loop still releases it. Both decompressors check after the loop that the stream and the
 * input ended together.
 */
#include "Scr/Mode/Support/Compression.h"

#include <bzlib.h>
#include <zlib.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

namespace Compression {

namespace {

constexpr const char* kDeflateFailed = "deflate failed";
constexpr const char* kDeflateDamaged = "damaged deflate data";
constexpr const char* kDeflateTruncated = "truncated deflate data";
constexpr const char* kDeflateTrailing = "unexpected data after the end of the deflate stream";
constexpr const char* kBzip2Failed = "BZip2 compression failed";
constexpr const char* kBzip2NotAStream = "not a BZip2 stream";
constexpr const char* kBzip2Damaged = "damaged BZip2 data";
constexpr const char* kBzip2Truncated = "truncated BZip2 stream";
constexpr const char* kBzip2Trailing = "unexpected data after the end of the BZip2 stream";
constexpr const char* kOutOfMemory = "out of memory while decompressing";
constexpr const char* kOverLimit = "decompressed data is larger than the limit of ";

// zlib and libbz2 count in unsigned int; feed them pieces of at most this size.
constexpr size_t kPiece = size_t(1) << 30;
constexpr size_t kFirstOutput = 64 * 1024;
constexpr size_t kBzip2ReadSize = 1048576;
constexpr size_t kUnbounded = std::numeric_limits<size_t>::max();

[[noreturn]] void ThrowOverLimit(size_t limit)
{
    throw std::runtime_error(kOverLimit + std::to_string(limit) + " bytes");
}

// Hands the next piece of `input` to a stream once it has used up the previous one.
template <class Stream>
void Feed(Stream& s, std::span<const uint8_t> input, size_t& fed)
{
    // `fed` counts the bytes handed over, not those consumed; the stream may still hold up to
    // avail_in of them.
    if (s.avail_in != 0 || fed == input.size()) return;
    const size_t n = std::min(kPiece, input.size() - fed);
    s.next_in = reinterpret_cast<decltype(s.next_in)>(const_cast<uint8_t*>(input.data() + fed));
    s.avail_in = unsigned(n);
    fed += n;
}

// Drives one zlib or libbz2 stream over the whole input into a growing buffer of at most
// `maxOut` bytes. `step(allFed)` makes one library call, throws on its errors and returns true
// at the end of the stream. Output that reaches `maxOut` bytes is over the size limit.
template <class Stream, class Step>
std::vector<uint8_t> Pump(Stream& s, std::span<const uint8_t> input, size_t firstOut, size_t maxOut, Step step)
{
    // Kept at full size while the library writes into it; `produced` marks how much is real output
    // until the final resize.
    std::vector<uint8_t> out(std::min(firstOut, maxOut));
    size_t fed = 0;
    size_t produced = 0;
    for (;;) {
        Feed(s, input, fed);
        // Doubles when full, starting from at least 64 KiB: 0, 65536, 131072 and so on, capped at
        // maxOut. The resize may move the buffer, so next_out is set again in each round.
        if (produced == out.size()) out.resize(std::min(std::max(out.size() * 2, kFirstOutput), maxOut));
        const size_t room = std::min(kPiece, out.size() - produced);
        s.next_out = reinterpret_cast<decltype(s.next_out)>(out.data() + produced);
        s.avail_out = unsigned(room);
        const bool ended = step(fed == input.size());
        produced += room - s.avail_out;
        // Tested before `ended`, so a stream that finishes exactly at maxOut is refused too. It
        // also guarantees that the next round has room to grow.
        if (produced == maxOut) ThrowOverLimit(maxOut - 1);
        if (ended) break;
    }
    out.resize(produced);
    return out;
}

// Owns a zlib stream in either direction. It can't be copied because zlib's internal state points
// back to this z_stream.
struct Deflater {
    z_stream z {};
    explicit Deflater(bool compress)
        : compressing(compress)
    {
        // The negative window size selects raw deflate with a 32 KiB window, without header or
        // checksum. Both directions must agree on it.
        const int rc = compress ? deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY)
                                : inflateInit2(&z, -15);
        if (rc != Z_OK) throw std::runtime_error(compress ? kDeflateFailed : kOutOfMemory);
    }
    // Must match the init call, hence the stored direction. After a failed init the constructor
    // throws and this does not run.
    ~Deflater() { compressing ? deflateEnd(&z) : inflateEnd(&z); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;
    bool compressing;
};

// The libbz2 counterpart of Deflater, with the same ownership rules.
struct Bzip2Stream {
    bz_stream s {};
    explicit Bzip2Stream(bool compress)
        : compressing(compress)
    {
        const int rc = compress ? BZ2_bzCompressInit(&s, 9, 0, 0) : BZ2_bzDecompressInit(&s, 0, 0);
        if (rc != BZ_OK) throw std::runtime_error(compress ? kBzip2Failed : kOutOfMemory);
    }
    ~Bzip2Stream() { compressing ? BZ2_bzCompressEnd(&s) : BZ2_bzDecompressEnd(&s); }
    Bzip2Stream(const Bzip2Stream&) = delete;
    Bzip2Stream& operator=(const Bzip2Stream&) = delete;
    bool compressing;
};

} // namespace

std::vector<uint8_t> RawDeflate(std::span<const uint8_t> input)
{
    Deflater d(true);
    // Starting at zlib's upper bound for the compressed size normally avoids growing the buffer.
    return Pump(d.z, input, deflateBound(&d.z, input.size()), kUnbounded, [&](bool allFed) {
        // Once Z_FINISH has been given, zlib requires it on every later call; allFed stays true
        // once set, which ensures that.
        const int rc = deflate(&d.z, allFed ? Z_FINISH : Z_NO_FLUSH);
        // Z_BUF_ERROR only means that this call could make no progress; the next round brings more
        // input or room.
        if (rc != Z_OK && rc != Z_BUF_ERROR && rc != Z_STREAM_END) throw std::runtime_error(kDeflateFailed);
        return rc == Z_STREAM_END;
    });
}

std::vector<uint8_t> RawInflate(std::span<const uint8_t> input, size_t limit)
{
    Deflater d(false);
    bool allFed = false;
    // One byte above the limit tells "exactly full" from "too much": with limit 100 the buffer may
    // reach 101 bytes, so 100 pass and the 101st throws. The min keeps the + 1 from wrapping to 0.
    auto out = Pump(d.z, input, 0, std::min(limit, kUnbounded - 1) + 1, [&](bool last) {
        allFed = last;
        const int rc = inflate(&d.z, Z_NO_FLUSH);
        if (rc == Z_STREAM_END) return true;
        if (rc == Z_MEM_ERROR) throw std::runtime_error(kOutOfMemory);
        if (rc != Z_OK && rc != Z_BUF_ERROR) throw std::runtime_error(kDeflateDamaged);
        // Room left over with no input remaining means inflate is waiting for bytes that don't
        // exist. With avail_out at 0 it may merely hold pending output, so another round decides.
        // Empty input ends here too.
        if (last && d.z.avail_in == 0 && d.z.avail_out != 0) throw std::runtime_error(kDeflateTruncated);
        return false;
    });
    // Trailing bytes can sit in the current piece or in pieces not yet fed, so both are tested.
    if (d.z.avail_in != 0 || !allFed) throw std::runtime_error(kDeflateTrailing);
    return out;
}

std::vector<uint8_t> Bzip2Compress(std::span<const uint8_t> input)
{
    Bzip2Stream b(true);
    // The bound libbz2 documents for its output, 1% plus 600 bytes: 1000 bytes of input reserve
    // 1610.
    return Pump(b.s, input, input.size() + input.size() / 100 + 600, kUnbounded, [&](bool allFed) {
        // BZ_FINISH is repeated until the stream ends, and libbz2 requires avail_in not to be
        // changed from outside meanwhile; Feed does nothing once all input is handed over.
        const int rc = BZ2_bzCompress(&b.s, allFed ? BZ_FINISH : BZ_RUN);
        if (rc != BZ_RUN_OK && rc != BZ_FINISH_OK && rc != BZ_STREAM_END) throw std::runtime_error(kBzip2Failed);
        return rc == BZ_STREAM_END;
    });
}

std::vector<uint8_t> Bzip2Decompress(std::span<const uint8_t> input, size_t limit)
{
    Bzip2Stream b(false);
    std::vector<uint8_t> out;
    std::vector<char> buffer(kBzip2ReadSize);
    size_t fed = 0;
    bool ended = false;
    while (!ended) {
        b.s.next_out = buffer.data();
        b.s.avail_out = unsigned(buffer.size());
        // Fills the whole buffer before the limit is checked, so up to 1 MiB beyond the limit may
        // be decoded but is not appended to `out`.
        while (b.s.avail_out != 0) {
            Feed(b.s, input, fed);
            const unsigned roomBefore = b.s.avail_out;
            const int rc = BZ2_bzDecompress(&b.s);
            if (rc == BZ_STREAM_END) {
                ended = true;
                break;
            }
            if (rc == BZ_DATA_ERROR_MAGIC) throw std::runtime_error(kBzip2NotAStream);
            if (rc == BZ_MEM_ERROR) throw std::runtime_error(kOutOfMemory);
            if (rc != BZ_OK) throw std::runtime_error(kBzip2Damaged);
            // No input left and no new output from this call: the stream can't advance, and
            // without this test the loop would spin forever.
            if (b.s.avail_in == 0 && fed == input.size() && b.s.avail_out == roomBefore)
                throw std::runtime_error(kBzip2Truncated);
        }
        const size_t got = buffer.size() - b.s.avail_out;
        // Written as a subtraction to avoid overflow; out.size() never exceeds limit, so it can't
        // wrap. With limit 1500000, the first full read leaves 451424, and a second full read
        // throws.
        if (got > limit - out.size()) ThrowOverLimit(limit);
        out.insert(out.end(), buffer.begin(), buffer.begin() + std::ptrdiff_t(got));
    }
    // A second BZip2 stream appended to the first counts as trailing data.
    if (b.s.avail_in != 0 || fed != input.size()) throw std::runtime_error(kBzip2Trailing);
    return out;
}

} // namespace Compression
