#include "Scr/Mode/Support/RegexCache.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace {

// A compiled pattern with its matcher, which reads the unit under test in place from `unit`.
// Entries live in the cache's nodes, so the buffer's address holds for the matcher's text.
struct Compiled {
    std::unique_ptr<icu::RegexPattern> pattern;
    std::unique_ptr<icu::RegexMatcher> matcher;
    UErrorCode error = U_ZERO_ERROR;
    UChar unit[1] = {0};
};

void Compile(Compiled& c, const std::string& text)
{
    UParseError where {};
    c.pattern.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(text), 0, where, c.error));
    if (U_SUCCESS(c.error)) c.matcher.reset(c.pattern->matcher(c.error));
    if (U_FAILURE(c.error)) {
        c.matcher.reset();
        c.pattern.reset();
    }
}

} // namespace

bool RegexCache::FindsIn(const std::string& pattern, char16_t unit)
{
    static std::unordered_map<std::string, Compiled> cache;
    auto it = cache.find(pattern);
    if (it == cache.end()) {
        it = cache.try_emplace(pattern).first;
        Compile(it->second, pattern);
    }
    Compiled& c = it->second;
    if (U_FAILURE(c.error)) throw std::runtime_error(u_errorName(c.error));
    c.unit[0] = static_cast<UChar>(unit);
    UErrorCode status = U_ZERO_ERROR;
    UText text = UTEXT_INITIALIZER;
    utext_openUChars(&text, c.unit, 1, &status);
    // The matcher keeps a shallow copy of the text, over the entry's own buffer.
    c.matcher->reset(&text);
    utext_close(&text);
    const bool found = c.matcher->find(status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return found;
}
