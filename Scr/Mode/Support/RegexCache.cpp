/*
 * Answers whether a pattern matches a single UTF-16 unit: Of finds or compiles the entry, and
 * FindsIn runs the matcher only for units not yet tested.
 */
#include "Scr/Mode/Support/RegexCache.h"

#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <stdexcept>
#include <unordered_map>

RegexCache::Entry::Entry(const std::string& text)
{
    UParseError where {};
    pattern_.reset(icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(text), 0, where, error_));
    // On a compile error pattern_ may be null, so the matcher is made only after success; error_
    // keeps whichever step failed.
    if (U_SUCCESS(error_)) matcher_.reset(pattern_->matcher(error_));
    if (U_FAILURE(error_)) {
        matcher_.reset();
        pattern_.reset();
    }
}

bool RegexCache::Entry::FindsIn(char16_t unit)
{
    if (U_FAILURE(error_)) throw std::runtime_error(u_errorName(error_));
    if (!tested_[unit]) {
        found_[unit] = Match(unit);
        // Set after Match returns, so a match that throws is not recorded as an answer and is
        // tried again next time.
        tested_[unit] = true;
    }
    return found_[unit];
}

bool RegexCache::Entry::Match(char16_t unit)
{
    // Overwrites the buffer the matcher reads from, hence the reset below before each search.
    unit_[0] = static_cast<UChar>(unit);
    UErrorCode status = U_ZERO_ERROR;
    UText text = UTEXT_INITIALIZER;
    utext_openUChars(&text, unit_, 1, &status);
    // The matcher keeps a shallow copy of the text, over the entry's own buffer.
    matcher_->reset(&text);
    utext_close(&text);
    const bool found = matcher_->find(status);
    if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
    return found;
}

RegexCache::Entry& RegexCache::Of(const std::string& pattern)
{
    // Entries stay where they were made: the map's nodes do not move.
    static std::unordered_map<std::string, std::unique_ptr<Entry>> cache;
    auto& slot = cache[pattern];
    // A slot left empty because making the entry threw is filled at the next call.
    if (!slot) slot = std::make_unique<Entry>(pattern);
    return *slot;
}
