#pragma once
// Regular expressions (ICU syntax, no options) compiled once per pattern text and kept for the
// process, tested against single UTF-16 units; each entry also keeps the answer for every unit it
// has tested, since a unit's answer under one pattern never changes. Main thread only.

#include <bitset>
#include <memory>
#include <string>

#include <unicode/regex.h>

class RegexCache {
public:
    // One pattern text: its compiled form (or the error that compiling it gave) and its answers.
    class Entry {
    public:
        explicit Entry(const std::string& text);
        Entry(const Entry&) = delete;
        Entry& operator=(const Entry&) = delete;

        // Whether the pattern matches anywhere in the one-unit text `unit`. An invalid pattern
        // raises ICU's error name (std::runtime_error) each time, and is not compiled again.
        bool FindsIn(char16_t unit);

    private:
        bool Match(char16_t unit);

        std::unique_ptr<icu::RegexPattern> pattern_;
        std::unique_ptr<icu::RegexMatcher> matcher_;
        UErrorCode error_ = U_ZERO_ERROR;
        // The matcher reads the unit under test in place from here.
        UChar unit_[1] = {0};
        std::bitset<0x10000> tested_;
        std::bitset<0x10000> found_;
    };

    // The entry of `pattern`, made at its first use; it lives as long as the process.
    static Entry& Of(const std::string& pattern);
    static bool FindsIn(const std::string& pattern, char16_t unit) { return Of(pattern).FindsIn(unit); }
};
