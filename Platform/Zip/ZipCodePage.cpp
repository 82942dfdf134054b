/*
 * Converts stored entry names to UTF-8 through ICU and keeps the fallback converter name behind a
 * mutex. Each call opens a converter of its own, so the name is all that threads share.
 */
#include "Zip/ZipCodePage.h"

#include <unicode/ucnv.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <stdexcept>

namespace Zip {

namespace {

std::mutex gMutex; // guards gName; any thread
std::string gName = "UTF-8";

struct ConverterClose {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using Converter = std::unique_ptr<UConverter, ConverterClose>;

Converter Open(const std::string& name)
{
    UErrorCode status = U_ZERO_ERROR;
    Converter converter(ucnv_open(name.c_str(), &status));
    if (U_FAILURE(status) || !converter) throw std::invalid_argument("unknown code page: " + name);
    return converter;
}

} // namespace

void ZipCodePage::SetDefault(const std::string& name)
{
    // Opened only to test the name: an unknown one throws here, before the lock, and the old
    // setting stays.
    Open(name);
    std::lock_guard lock(gMutex);
    gName = name;
}

std::string ZipCodePage::Default()
{
    std::lock_guard lock(gMutex);
    // Copied while the lock is held, so a later SetDefault cannot change what the caller got.
    return gName;
}

std::string ZipCodePage::Decode(std::string_view stored, bool utf8Flag)
{
    // Both paths go through ICU so that invalid bytes become U+FFFD either way.
    Converter converter = Open(utf8Flag ? std::string("UTF-8") : Default());
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString text(stored.data(), int32_t(stored.size()), converter.get(), status);
    if (U_FAILURE(status)) throw std::runtime_error("entry name cannot be decoded");
    std::string out;
    text.toUTF8String(out);
    return out;
}

} // namespace Zip
