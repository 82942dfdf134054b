/*
 * Encrypts and decrypts whole buffers through one routine, Run, which differs between the two only
 * in a direction flag and in what a failed last step means. The cipher comes from a Library object
 * built at first use and shared by later calls, while each call has its own cipher context.
 */
#include "Scr/Mode/Support/DesCbc.h"

#include <openssl/evp.h>
#include <openssl/provider.h>

#include <limits>
#include <memory>
#include <stdexcept>

namespace DesCbc {

namespace {

constexpr const char* kUnavailable = "DES cipher is not available";
constexpr const char* kInvalidKeySize = "the cipher key must be 8 bytes (4 UTF-16 units)";
constexpr const char* kNotWholeBlocks = "cipher text is not a whole number of 8-byte blocks";
constexpr const char* kBadPadding = "cipher padding does not check";
constexpr const char* kCipherFailed = "DES cipher failed";
constexpr const char* kTooLong = "data is too long for the cipher";
constexpr size_t kBlock = 8;

// Loaded once, kept for the life of the process; the fetched cipher is immutable and may be used
// by any thread.
class Library {
public:
    // Does not throw: a failed step leaves cipher_ null, and Cipher() reports that on each use.
    // The failure lasts for the process, since loading is not tried again.
    Library()
    {
        context_ = OSSL_LIB_CTX_new();
        if (!context_) return;
        legacy_ = OSSL_PROVIDER_load(context_, "legacy");
        if (legacy_) cipher_ = EVP_CIPHER_fetch(context_, "DES-CBC", nullptr);
    }
    ~Library()
    {
        // Released in reverse order of creation: the cipher comes from the provider, and the
        // provider lives in the context. The free calls accept null.
        EVP_CIPHER_free(cipher_);
        if (legacy_) OSSL_PROVIDER_unload(legacy_);
        OSSL_LIB_CTX_free(context_);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const EVP_CIPHER* Cipher() const
    {
        if (!cipher_) throw std::runtime_error(kUnavailable);
        return cipher_;
    }

private:
    OSSL_LIB_CTX* context_ = nullptr;
    OSSL_PROVIDER* legacy_ = nullptr;
    EVP_CIPHER* cipher_ = nullptr;
};

const Library& TheLibrary()
{
    // Initialisation of a local static is thread-safe, so simultaneous first calls still load the
    // provider once.
    static const Library library;
    return library;
}

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::vector<uint8_t> Run(std::span<const uint8_t> key, std::span<const uint8_t> input, bool encrypt)
{
    // Must come before the init call, which reads 8 bytes from the bare pointer for the key and
    // again for the initialisation vector.
    if (key.size() != kKeySize) throw std::runtime_error(kInvalidKeySize);
    // OpenSSL takes the length as int; the spare block leaves room for padding in the output
    // count.
    if (input.size() > size_t(std::numeric_limits<int>::max()) - kBlock) throw std::runtime_error(kTooLong);
    Context ctx(EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex2(ctx.get(), TheLibrary().Cipher(), key.data(), key.data(), encrypt ? 1 : 0, nullptr) != 1)
        throw std::runtime_error(kCipherFailed);
    // Padding adds 1 to 8 bytes: 5 bytes become 8, and 16 become 24. The extra block covers the
    // largest case.
    std::vector<uint8_t> out(input.size() + kBlock);
    int n = 0;
    if (EVP_CipherUpdate(ctx.get(), out.data(), &n, input.data(), int(input.size())) != 1)
        throw std::runtime_error(kCipherFailed);
    int last = 0;
    // Writes the padded last block when encrypting, or checks and strips the padding when
    // decrypting. A wrong key often shows up only here.
    if (EVP_CipherFinal_ex(ctx.get(), out.data() + n, &last) != 1)
        throw std::runtime_error(encrypt ? kCipherFailed : kBadPadding);
    out.resize(size_t(n) + size_t(last));
    return out;
}

} // namespace

std::vector<uint8_t> Encrypt(std::span<const uint8_t> key, std::span<const uint8_t> plain)
{
    return Run(key, plain, true);
}

std::vector<uint8_t> Decrypt(std::span<const uint8_t> key, std::span<const uint8_t> cipher)
{
    // Empty input is refused because even an empty plain text encrypts to one full block of
    // padding.
    if (cipher.empty() || cipher.size() % kBlock != 0) throw std::runtime_error(kNotWholeBlocks);
    return Run(key, cipher, false);
}

} // namespace DesCbc
