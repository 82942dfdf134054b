// Script unscrambling, MD5 and raw deflate, each beside its baseline in the same run:
// memcpy of the same bytes, OpenSSL's EVP MD5, and zlib's own deflate at the same settings.

#include "SeashellConfig.h"
#include "Scr/Mode/Support/Compression.h"
#include "Scr/Mode/EncryptUtil.h"
#include "Scr/Mode/GameUtil.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

std::vector<uint8_t> RandomBytes(size_t size)
{
    // The fixed seed gives the same bytes in every run, so results stay comparable.
    std::mt19937 rng(42);
    std::vector<uint8_t> bytes(size);
    for (auto& b : bytes)
        b = uint8_t(rng());
    return bytes;
}

// Script-like text: words from a small vocabulary, so deflate has something to find.
std::string ScriptText(size_t size)
{
    static const char* words[] = {"local ", "function ", "end\n", "return ", "self.", "ship", "sea", " = ", "(", ")",
        "if ", "then\n", "nil", "0", "1", "GameUtil", ".MD5", "\t"};
    std::mt19937 rng(7);
    std::string text;
    while (text.size() < size)
        text += words[rng() % std::size(words)];
    // The loop stops at or past the wanted size, so the last word may be cut to make the length
    // exact.
    text.resize(size);
    return text;
}

void Sizes(benchmark::internal::Benchmark* b)
{
    b->Arg(64 * 1024)->Arg(1024 * 1024);
}

void BM_Decrypt(benchmark::State& state)
{
    // The buffer is not refilled between iterations: from the second pass on, the input is
    // whatever the previous pass left in it.
    auto bytes = std::make_shared<std::vector<uint8_t>>(RandomBytes(size_t(state.range(0))));
    for (auto _ : state) {
        EncryptUtil::Decrypt(bytes, BuildConfig::kScriptScrambleKey);
        benchmark::DoNotOptimize(bytes->data());
        // Together with DoNotOptimize on the pointer, this makes the compiler treat the buffer's
        // contents as read, so the writes cannot be dropped.
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Decrypt)->Apply(Sizes);

void BM_Memcpy(benchmark::State& state)
{
    const auto source = RandomBytes(size_t(state.range(0)));
    // Allocated and zero-filled before the loop, so neither allocation nor first-touch page faults
    // are timed with the copy.
    std::vector<uint8_t> target(source.size());
    for (auto _ : state) {
        std::memcpy(target.data(), source.data(), source.size());
        benchmark::DoNotOptimize(target.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Memcpy)->Apply(Sizes);

void DigestSizes(benchmark::internal::Benchmark* b)
{
    // The 32-byte case shows the fixed cost per call: with padding it fills a single 64-byte MD5
    // block, so little of the time is hashing.
    b->Arg(32)->Arg(64 * 1024)->Arg(1024 * 1024);
}

void BM_MD5Bytes(benchmark::State& state)
{
    const auto data = std::make_shared<std::vector<uint8_t>>(RandomBytes(size_t(state.range(0))));
    for (auto _ : state)
        benchmark::DoNotOptimize(GameUtil::MD5Bytes(data));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_MD5Bytes)->Apply(DigestSizes);

void BM_EvpMD5(benchmark::State& state)
{
    const auto data = RandomBytes(size_t(state.range(0)));
    // Fetched once before the loop, because looking up the algorithm on every call would add to
    // the baseline's time.
    const EVP_MD* md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
    // Sized for the largest digest OpenSSL supports; MD5 fills the first 16 bytes.
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    for (auto _ : state) {
        EVP_Digest(data.data(), data.size(), digest, &length, md5, nullptr);
        benchmark::DoNotOptimize(digest);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_EvpMD5)->Apply(DigestSizes);

void BM_RawDeflate(benchmark::State& state)
{
    const std::string text = ScriptText(size_t(state.range(0)));
    // A view of text without a copy, so text must outlive the loop.
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(Compression::RawDeflate(bytes));
    // Throughput counts the input bytes, not the compressed ones, here and in the two benchmarks
    // below, so their rates compare directly.
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_RawDeflate)->Apply(Sizes);

// Deflate plus the Base64 text form, as the scripts call it.
void BM_Compress(benchmark::State& state)
{
    // Made once as the optional string passed to Compress, so building the text is not timed.
    const std::optional<std::string> text = ScriptText(size_t(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(GameUtil::Compress(text));
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_Compress)->Apply(Sizes);

void BM_ZlibDeflate(benchmark::State& state)
{
    std::string text = ScriptText(size_t(state.range(0)));
    for (auto _ : state) {
        // Zeroing the stream leaves its allocator hooks null, which tells zlib to use its own.
        z_stream z {};
        // Negative window bits select raw deflate, with no zlib header or checksum, and a window
        // of 2^15 = 32768 bytes.
        deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
        // Asked after deflateInit2, so the bound reflects these settings. With that much room, a
        // single deflate call with Z_FINISH can complete the stream.
        std::vector<uint8_t> out(deflateBound(&z, text.size()));
        z.next_in = reinterpret_cast<Bytef*>(text.data());
        z.avail_in = unsigned(text.size());
        z.next_out = out.data();
        z.avail_out = unsigned(out.size());
        deflate(&z, Z_FINISH);
        // Trims the buffer from the bound to the bytes actually written.
        out.resize(z.total_out);
        deflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_ZlibDeflate)->Apply(Sizes);

} // namespace

BENCHMARK_MAIN();
